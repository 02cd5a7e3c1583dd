/*
 * Runs the boolean commands with a live preview. The selection is split into units, the form
 * reports each chosen operation, and computePreview() combines the units with it. The same
 * computation supplies the geometry of the undo step once the form is accepted, so preview and
 * result follow one path.
 */
#include "commands/design/shaping/BooleanForm.h"
#include "commands/design/shaping/PreviewCommand.h"
#include "document/CADDoc.h"

namespace {

// Ignores case. BooleanWeld has no test of its own: it falls through to Weld, as does a name that
// is not listed.
BooleanOperation operationNamed(const QString& commandName)
{
    const auto is = [&](const char* name) { return commandName.compare(name, Qt::CaseInsensitive) == 0; };
    if (is("BooleanUnion"))
        return BooleanOperation::Union;
    if (is("BooleanIntersection"))
        return BooleanOperation::Intersect;
    return is("BooleanSubtraction") ? BooleanOperation::SubtractFirst : BooleanOperation::Weld;
}

/// Combines the selected closed vectors. The name under which it is run only chooses the first operation shown.
class CmdBoolean final : public PreviewCommand {
public:
    std::vector<std::string> commandNames() const override
    {
        return {"BooleanUnion", "BooleanIntersection", "BooleanSubtraction", "BooleanWeld"};
    }

    bool canRun(VelmoraWindow*, CADDoc* doc, const CadCommandContext& context) override
    {
        std::vector<ElementList> units;
        splitByGroup(doc->selectedElements(), units);
        // Units without a closed element do not count, so two groups of which one holds only open
        // paths are not enough.
        const auto usable = std::ranges::count_if(units, hasClosedElement);
        if (usable < 2)
            return false;

        const BooleanOperation operation = operationNamed(context.name);
        if (operation == BooleanOperation::Weld)
            return true;
        // The first unit must itself have a closed element. With three usable units, subtraction
        // can run but union and intersection cannot; with exactly two, all can.
        return hasClosedElement(units.front()) && (usable == 2 || operation == BooleanOperation::SubtractFirst);
    }

    bool onEnterPressed() override { return true; }
    bool onEscapePressed() override { return true; }

private:
    Result doRunCommand(VelmoraWindow*, CADDoc* doc, const CadCommandContext& context) override
    {
        const ElementList selection = doc->selectedElements();
        m_units = booleanUnits(selection);
        if (m_units.size() < 2 || !hasClosedOutline(m_units.front()))
            return Result::done();

        m_operation = operationNamed(context.name);
        // The accepted() handler has stored m_operation and m_options by now, and m_units stays
        // filled until afterRun(), so computePreview() can be called once more here.
        if (runWithPreview(createForm()))
            doc->pushUndo(createBooleanAction(doc, selection, computePreview(), m_options));
        return Result::done();
    }

    BooleanForm* createForm()
    {
        auto* form = new BooleanForm(m_operation);
        if (m_units.size() > 2)
            form->hideTwoShapeOperations();

        connect(form, &BooleanForm::operationClicked, this, [this](BooleanOperation operation) {
            m_operation = operation;
            updatePreview();
        });
        connect(form, &BooleanForm::done, this, [this, form](bool accepted) {
            // The options are read before accept(), since doRunCommand() needs them as soon as the
            // form has ended.
            m_options = {form->keepOriginal(), form->groupOutput()};
            if (accepted)
                accept();
            else
                closeForm();
        });
        return form;
    }

    std::vector<ElementGeometryPtr> computePreview() override { return booleanResults(m_operation, m_units); }

    void afterRun() override
    {
        PreviewCommand::afterRun();
        m_units.clear();
    }

    BooleanUnits m_units;
    BooleanOperation m_operation = BooleanOperation::Weld;
    BooleanOptions m_options;
};

const RegisterCommand<CmdBoolean> registration;

} // namespace
