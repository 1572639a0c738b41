#pragma once
// How many times slower than a desktop this machine runs the tests: the
// emulated 32-bit machine sets VC_TEST_TIME_SCALE (a whole number from 1 to
// 100; anything else counts as 1). Every wait, pause and time bound of the
// Windows tests stretches by it, so that a slow machine is not taken for a
// stuck window or a hung process.
namespace vc::test {

int TimeScale();

}  // namespace vc::test
