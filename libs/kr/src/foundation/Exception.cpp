#include "foundation/Exception.h"

#include <exception>

namespace kr {

std::optional<std::string> CurrentExceptionText()
{
    try {
        throw;
    } catch (const Exception& error) {
        return error.message;
    } catch (const std::exception& error) {
        return error.what();
    } catch (const std::string& text) {
        return text;
    } catch (const char* text) {
        return text;
    } catch (...) {
        return std::nullopt;
    }
}

} // namespace kr
