#pragma once
// What the library sets up once for the process when a host loads it, before
// any form exists: the colour scheme joins the class registry by name, and
// the framework's labels open their links through the link opener. The
// native host and the test programs start the same way.
namespace vc {

void StartLibraryServices();

}  // namespace vc
