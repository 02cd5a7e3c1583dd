#pragma once

#include "commands/framework/CadCommandEx.h"
#include "commands/framework/CadCommandUtils.h"
#include "toolpaths/IToolpath.h"

class ToolpathManager;

/// The command of one kind of toolpath. Given the uuid of a toolpath it edits that one; without a parameter it makes a
/// new one from vectors that the user picks, or with the argument "shift" from the selection as it is.
class ToolpathCommand : public CadCommandEx {
    Q_OBJECT

public:
    std::vector<std::string> commandNames() const override;

protected:
    /// What at least one of the picked elements has to be. The toolpath gets them all, and a layer is not examined.
    enum class Needs { Nothing, Selectable, Round };

    struct Traits {
        const char* typeId;
        CadCommandUtils::Features features = CadCommandUtils::Features::Any;
        Needs needs = Needs::Nothing;
        QString editUndoName;
        QString nothingPickedError;
        QString notFoundError;
    };

    explicit ToolpathCommand(Traits traits) : CadCommandEx(Mode::Modal), m_traits(std::move(traits)) {}

    Result doRunCommand(VelmoraWindow* window, CADDoc* doc, const CadCommandContext& context) override;

    // The toolpaths that these two are given are of the command's kind.

    /// The toolpath has its vectors and its kind's defaults, and is not in the document yet.
    virtual Result create(const std::shared_ptr<IToolpath>& toolpath) = 0;
    virtual Result edit(const ToolpathPtr& stored) = 0;

    const Traits& traits() const { return m_traits; }
    ToolpathManager& manager() const;

private:
    Result pickVectors(const CadCommandContext& context, ToolpathSelection& selection) const;
    Result checkElements(const ElementList& elements) const;

    Traits m_traits;
};
