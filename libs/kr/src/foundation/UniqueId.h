#pragma once

// Identifiers for the records of the machining core.

#include <string>

namespace kr {

/// The name, "-" and 36 characters laid out like a UUID; different at every call, from any thread.
std::string MakeUniqueId(const char* name);
void MakeUniqueId(const char* name, std::string& out);

} // namespace kr
