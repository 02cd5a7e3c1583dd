#include "operations/OperationRegistry.h"

namespace {

/// Made on first use, since the order in which static objects start is not defined.
std::map<std::string, MachineOpCreator>& registry()
{
    static std::map<std::string, MachineOpCreator> creators;
    return creators;
}

} // namespace

void RegisterOperation(const char* name, MachineOpCreator creator)
{
    registry().insert_or_assign(name, std::move(creator));
}

const std::map<std::string, MachineOpCreator>& RegisteredOperations()
{
    return registry();
}
