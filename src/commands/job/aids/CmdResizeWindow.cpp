#include "app/VelmoraWindow.h"
#include "commands/framework/CadCommandEx.h"

namespace {

constexpr QSize StandardSize(1400, 800);

/// Gives the window a known size, for screenshots that are to match.
class CmdResizeWindow final : public CadCommandEx {
public:
    CmdResizeWindow() : CadCommandEx(Mode::Modal) {}

    std::vector<std::string> commandNames() const override { return {"ResizeWindow"}; }

private:
    Result doRunCommand(VelmoraWindow* window, CADDoc*, const CadCommandContext&) override
    {
        window->resize(StandardSize);
        return Result::done();
    }
};

const RegisterCommand<CmdResizeWindow> registration;

} // namespace
