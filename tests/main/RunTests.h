#pragma once

/// Runs the test cases that the command line selects, from the project's root, so that
/// `TEST_DATA_DIR` is a valid path. Selecting none counts as a failure.
int runTests(int argc, char** argv);
