/*
 * Registers tests in a function-local static list, which therefore exists before the first static
 * test needs it.
 */
#include "foundation/CTest.h"

namespace kr {

CTest::CTest(const char* testName) : name(testName)
{
    List().push_back(this);
}

CTest::~CTest()
{
    std::erase(List(), this);
}

std::vector<CTest*>& CTest::List()
{
    static std::vector<CTest*> tests;
    return tests;
}

} // namespace kr
