#pragma once

// The kinds of operation by name. It is filled before `main` runs, and only read afterwards.

#include <functional>
#include <map>
#include <memory>
#include <string>

class CMachineOp;

/// Makes an operation with default settings.
using MachineOpCreator = std::function<std::shared_ptr<CMachineOp>()>;

/// A name that is there already gets the new creator.
void RegisterOperation(const char* name, MachineOpCreator creator);
const std::map<std::string, MachineOpCreator>& RegisteredOperations();

/// A static one in a kind's source file registers that kind.
template <typename Kind>
struct OperationRegistration {
    OperationRegistration()
    {
        RegisterOperation(Kind::TypeKey, [] { return std::make_shared<Kind>(); });
    }
};
