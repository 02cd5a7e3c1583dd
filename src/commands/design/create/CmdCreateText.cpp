#include "app/VelmoraApp.h"
#include "app/VelmoraWindow.h"
#include "commands/design/create/CreateTextForm.h"
#include "commands/design/create/TextMarkers.h"
#include "commands/framework/CadCommandUtils.h"
#include "commands/framework/CadInteractiveCommand.h"
#include "document/CADDoc.h"
#include "elements/PathGeometry.h"
#include "elements/TextGeometry.h"
#include "view/CADView.h"

#include <QFontDatabase>
#include <QPointer>

#include <utility>

namespace {

using Marker = TextMarkers::Marker;

constexpr double FirstFontHeight = 12.7;
constexpr int FontPointSize = 100;

/// One new element for each outline of each letter. Every tab goes to the outline that it lies on.
ElementList convertToPaths(const TextGeometry& text, bool groupLetters, const Layer& layer)
{
    GeometryTabs tabs = text.tabs();
    for (GeometryTab& tab : tabs)
        tab.index = 0;

    ElementList curves;
    for (const QPainterPath& glyph : text.glyphOutlinePaths()) {
        ElementList letter;
        for (const path& outline : PathsFromPainterPath(glyph)) {
            if (!outline.isEmpty())
                letter.append(CadCommandUtils::newElement(layer, PathGeometry::create(outline, tabs)));
        }
        if (groupLetters)
            assignNewGroup(letter);
        curves += letter;
    }
    return curves;
}

/// The text with one of its markers at `point`. The other marker stays, unless the whole text is to move.
ElementGeometryPtr moveMarker(const TextGeometry& text, Marker marker, const QPointF& point, bool wholeText)
{
    if (wholeText)
        return text.translated(point - (marker == Marker::Origin ? text.mappedOrigin() : text.mappedArcCenter()));
    return marker == Marker::Origin ? text.withPosition(point) : text.withArcCenter(point);
}

/// Makes a text, or edits the selected one; "EditText" takes an element's id instead. The element follows the form at
/// once, and however the run ends, all of it becomes one undo step.
class CmdCreateText final : public CadInteractiveCommand {
public:
    CmdCreateText() : CadInteractiveCommand(Mode::Modal) {}

    std::vector<std::string> commandNames() const override { return {"CreateText", "EditText"}; }
    bool hasUnrecordedChanges() const override { return m_element != nullptr; }

    void endCommand() override
    {
        if (const DocElementExPtr element = stopEditing())
            doc()->pushUndo(m_creation ? m_creation
                                       : createReplaceGeometryAction({{element, m_original, element->geometry()}}));
    }

    bool onEscapePressed() override
    {
        endCommand();
        return true;
    }

    bool onEnterPressed() override
    {
        if (m_form)
            m_form->onDone();
        return true;
    }

    /// The move belongs to the run's one undo step.
    bool onNudge(const QPointF& offset) override
    {
        if (m_element && !isDragging())
            showText(text().translated(offset));
        return true;
    }

private:
    Result doRunCommand(VelmoraWindow*, CADDoc* doc, const CadCommandContext& context) override
    {
        if (context.name.compare("EditText", Qt::CaseInsensitive) == 0) {
            if (context.parameters.isEmpty())
                return Result::error(tr("Incorrect number of parameters for edit."));
            return edit(doc->elementById(context.parameters.first()));
        }
        const ElementList selection = doc->selectedElements();
        if (selection.size() == 1 && asTextGeometry(selection.first()->geometry()))
            return edit(selection.first());
        return create();
    }

    void afterRun() override
    {
        endCommand();
        m_creation.reset();
        m_original.reset();
    }

    Result create()
    {
        const QPointF center = view()->getCenterOfView();
        const QFont font = QFontDatabase::font(VelmoraApp::instance()->lastFont(), {}, FontPointSize);
        const auto [element, action] = CadCommandUtils::createElement(
            doc(), TextGeometry::create(QTransform::fromTranslate(center.x(), center.y()),
                                        {.font = font, .text = tr("Text"), .height = m_newTextHeight}));
        m_creation = action;
        return runOn(element);
    }

    Result edit(const DocElementExPtr& element)
    {
        if (!element)
            return Result::error(tr("Vector not found to edit."));
        m_original = element->geometry();
        const TextGeometry* original = asTextGeometry(m_original);
        if (!original)
            return Result::error(tr("Vector is not text."));
        if (!CadCommandUtils::confirmMissingFont(window(), *original))
            return Result::cancelled();
        return runOn(element);
    }

    Result runOn(const DocElementExPtr& element)
    {
        m_element = element;
        m_markers.showOrigin(view(), text());

        m_form = new CreateTextForm(doc(), text().format(), text().arc());
        connect(m_form, &CreateTextForm::apply, this, &CmdCreateText::applyForm);
        connect(m_form, &CreateTextForm::changed, this, &CmdCreateText::applyForm);
        connect(m_form, &CreateTextForm::done, this, &CmdCreateText::endCommand);
        connect(m_form, &CreateTextForm::convertToCurves, this, &CmdCreateText::convertTextToCurves);
        connect(doc(), &CADDoc::selectionChanged, this, &CmdCreateText::endCommand);
        runForm(m_form);
        return Result::done();
    }

    /// Takes in what was typed last, and lets go of the form and the element. Null when that has happened already.
    DocElementExPtr stopEditing()
    {
        disconnect(doc(), nullptr, this, nullptr);
        abandonDrag();
        if (m_form) {
            m_form->flushChanges();
            m_form->disconnect(this);
        }
        m_form = nullptr;
        m_markers = {};
        closeForm();
        return std::exchange(m_element, nullptr);
    }

    /// Valid until the element's geometry changes.
    const TextGeometry& text() const { return *asTextGeometry(m_element->geometry()); }

    void showText(const ElementGeometryPtr& geometry)
    {
        m_element->setGeometry(geometry);
        m_markers.show(view(), text());
    }

    void applyForm()
    {
        const TextFormat& format = m_form->format();
        showText(TextGeometry::create(text().transform(), format, m_form->withArcChoices(text().arc()), text().tabs()));
        VelmoraApp::instance()->setLastFont(format.font.family());
        m_newTextHeight = format.height;
    }

    DragTargetPtr handleBeginDrag(CADMouseEvent& press) override
    {
        const std::optional<Marker> marker = m_markers.markerUnder(press);
        if (!marker || !m_form)
            return nullptr;
        m_form->flushChanges();
        const auto move = [this, marker = *marker, wholeText = press.shift()](CADMouseEvent& event) {
            showText(moveMarker(text(), marker, event.snappedPos, wholeText));
        };
        return make_drag_target(move, {}, [this, before = m_element->geometry()] { showText(before); });
    }

    void convertTextToCurves(bool groupLetters)
    {
        // Laying the text out anew gives true curves, and whole letters, also for one that was read from a file.
        applyForm();
        const ElementList curves = convertToPaths(text(), groupLetters, m_element->layer());
        if (curves.isEmpty()) {
            endCommand();
            return;
        }

        const DocElementExPtr element = stopEditing();
        if (m_creation) {
            m_creation->undo(doc());
            doc()->pushUndo(CreateUndo("Convert Text to Curve",
                                       {DocActions::addElements(doc(), curves, SelectionChange::SelectAdded)}));
        } else {
            element->setGeometry(m_original);
            doc()->pushUndo(CreateUndo(
                "Convert Text to Curves",
                CadCommandUtils::replaceElementActions(doc(), element, curves, SelectionChange::SelectAdded)));
        }
    }

    QPointer<CreateTextForm> m_form;
    DocElementExPtr m_element;
    TextMarkers m_markers;
    /// Of a new text: applied, but not yet on the history.
    UndoActionPtr m_creation;
    /// Of an edited text: what it was before the run.
    ElementGeometryPtr m_original;
    double m_newTextHeight = FirstFontHeight;
};

const RegisterCommand<CmdCreateText> registration;

} // namespace
