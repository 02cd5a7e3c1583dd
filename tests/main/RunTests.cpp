#include "RunTests.h"

#define DOCTEST_CONFIG_IMPLEMENT
#include <doctest/doctest.h>

#include <fnmatch.h>

#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

namespace {

bool selectedNothing = false;
/// The files of the test cases that skip themselves, such as those whose outside judge is not installed.
std::vector<std::string> filesOfSkippedCases;

struct EmptyRunListener : doctest::IReporter {
    explicit EmptyRunListener(const doctest::ContextOptions&) {}

    void test_run_end(const doctest::TestRunStats& stats) override
    {
        selectedNothing = stats.numTestCasesPassingFilters == 0;
    }

    void report_query(const doctest::QueryData&) override {}
    void test_run_start() override {}
    void test_case_start(const doctest::TestCaseData&) override {}
    void test_case_reenter(const doctest::TestCaseData&) override {}
    void test_case_end(const doctest::CurrentTestCaseStats&) override {}
    void test_case_exception(const doctest::TestCaseException&) override {}
    void subcase_start(const doctest::SubcaseSignature&) override {}
    void subcase_end() override {}
    void log_assert(const doctest::AssertData&) override {}
    void log_message(const doctest::MessageData&) override {}
    void test_case_skipped(const doctest::TestCaseData& testCase) override
    {
        if (testCase.m_skip)
            filesOfSkippedCases.emplace_back(testCase.m_file.c_str());
    }
};

REGISTER_LISTENER("empty_run", 1, EmptyRunListener);

/// Whether the run was limited to source files of which one holds a test case that skipped itself.
bool skippedAllOfTheSelection(int argc, char** argv)
{
    const std::string option = "--source-file=";
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        if (!argument.starts_with(option))
            continue;
        const std::string pattern = argument.substr(option.size());
        for (const std::string& file : filesOfSkippedCases) {
            if (fnmatch(pattern.c_str(), file.c_str(), 0) == 0)
                return true;
        }
    }
    return false;
}

} // namespace

int runTests(int argc, char** argv)
{
    std::filesystem::current_path(PROJECT_ROOT);
    const int result = doctest::Context(argc, argv).run();
    if (selectedNothing) {
        // A file whose every test case skipped itself is reported as skipped; a filter that matches nothing fails.
        if (skippedAllOfTheSelection(argc, argv)) {
            std::cerr << "Every test case here skipped itself.\n";
            return SkippedExitCode;
        }
        std::cerr << "No test case was selected.\n";
        return 1;
    }
    return result;
}
