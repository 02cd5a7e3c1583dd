#pragma once

#include <string>
#include <vector>

namespace kr {

/// A named self-check object of the machining core, listed for as long as it lives. Instances are static, so the
/// list needs no lock.
class CTest {
public:
    explicit CTest(const char* testName);
    virtual ~CTest();

    CTest(const CTest&) = delete;
    CTest& operator=(const CTest&) = delete;

    /// True means passed.
    virtual bool Run() = 0;

    /// Every live object, in order of construction.
    static std::vector<CTest*>& List();

    const std::string name;
};

} // namespace kr
