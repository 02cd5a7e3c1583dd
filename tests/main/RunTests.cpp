#include "RunTests.h"

#define DOCTEST_CONFIG_IMPLEMENT
#include <doctest/doctest.h>

#include <filesystem>
#include <iostream>

namespace {

bool selectedNothing = false;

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
    void test_case_skipped(const doctest::TestCaseData&) override {}
};

REGISTER_LISTENER("empty_run", 1, EmptyRunListener);

} // namespace

int runTests(int argc, char** argv)
{
    std::filesystem::current_path(PROJECT_ROOT);
    const int result = doctest::Context(argc, argv).run();
    if (selectedNothing) {
        std::cerr << "No test case was selected.\n";
        return 1;
    }
    return result;
}
