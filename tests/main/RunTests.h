#pragma once

/// What a run answers when every test case that it selected skipped itself; CTest reports such a test as skipped.
inline constexpr int SkippedExitCode = 77;

/// Runs the test cases that the command line selects, from the project's root, so that
/// `TEST_DATA_DIR` is a valid path. Selecting none counts as a failure, unless they all skipped themselves.
int runTests(int argc, char** argv);
