#pragma once

#include "commands/framework/CadCommandEx.h"

class Library;

/// Inserts a drawing of the design library. It also keeps that library, which is indexed on first use.
class CmdLibrary final : public CadCommandEx {
    Q_OBJECT

public:
    CmdLibrary() : CadCommandEx(Mode::Modal) {}

    std::vector<std::string> commandNames() const override { return {"Library"}; }

    /// The window's library. The first call indexes it behind a progress dialog; a call during that gives null.
    static std::shared_ptr<Library> InitializeLibrary(VelmoraWindow* window);
    /// What a command ends with when it was given no library.
    static Result stillIndexing();

private:
    Result doRunCommand(VelmoraWindow* window, CADDoc* doc, const CadCommandContext& context) override;

    std::shared_ptr<Library> m_library;
    bool m_indexing = false;
};
