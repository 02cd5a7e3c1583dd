#include "foundation/ThreadName.h"

#include <pthread.h>

namespace kr {

void set_thread_name(const std::string& name)
{
    // Linux refuses a longer name instead of shortening it.
    constexpr std::size_t MaxLength = 15;
    pthread_setname_np(pthread_self(), name.substr(0, MaxLength).c_str());
}

} // namespace kr
