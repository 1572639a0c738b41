// Shared helpers of the test programs live here.
