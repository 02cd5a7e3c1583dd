// Those of CadCommandUtils that ask the user something.

#include "app/VelmoraApp.h"
#include "commands/framework/CadCommandUtils.h"
#include "document/CADDoc.h"
#include "elements/Fonts.h"
#include "elements/PathGeometry.h"
#include "elements/TextGeometry.h"
#include "forms/DimensionDialog.h"
#include "forms/LayerSelectionDialog.h"
#include "forms/MessageBoxes.h"
#include "forms/Widgets.h"
#include "toolpaths/ToolpathSelection.h"

#include <QCheckBox>
#include <QFileDialog>
#include <QPushButton>

#include <algorithm>
#include <optional>

namespace CadCommandUtils {

namespace {

/// Where the application object keeps a "Don't ask again" answer, which thus lasts until the program ends.
constexpr char ConvertTextAnswer[] = "convertTextAnswer";

// Free functions have no QObject::tr(), so this looks texts up under a context named after the
// namespace.
QString tr(const char* text)
{
    return QCoreApplication::translate("CadCommandUtils", text);
}

// Looks for a standing answer first. A property that was not set reads as an invalid QVariant,
// which is what brings up the question. A standing No counts as much as a Yes: later texts are
// then left unconverted without asking.
bool wantsTextConverted(QWidget* parent)
{
    VelmoraApp* app = VelmoraApp::instance();
    if (const QVariant standing = app->property(ConvertTextAnswer); standing.isValid())
        return standing.toBool();

    QMessageBox box(QMessageBox::Question, tr("Convert Text to Curves"),
                    tr("You have selected text vectors.  Would you like to convert them to curves?"),
                    QMessageBox::Yes | QMessageBox::No, parent);
    box.setCheckBox(named<QCheckBox>("dontAskAgain", tr("Don't ask again")));
    // Escape counts as No, the only button with a rejecting role.
    const bool agreed = box.exec() == QMessageBox::Yes;
    if (box.checkBox()->isChecked())
        app->setProperty(ConvertTextAnswer, agreed);
    return agreed;
}

/// Each curve keeps the holding tabs that lie on it.
ElementList curvesOf(const DocElementExPtr& text)
{
    ElementList curves;
    for (const path& outline : text->geometry()->paths()) {
        // The curves take over the layer of the text here and its groups below, so they stay where
        // the text was in the design's structure.
        curves.append(newElement(text->layer(), PathGeometry::create(outline, text->geometry()->tabs())));
        curves.last()->setGroups(text->groups());
    }
    return curves;
}

/// Replaces the texts, in the selection too, as one undo step.
ElementList convertToCurves(CADDoc* doc, const ElementList& texts)
{
    // Each step is applied before the next is made, so that texts of one toolpath do not undo each other's change.
    QList<UndoActionPtr> steps;
    // Applies a step through redo() and keeps it, so the list holds the steps in the order in
    // which they took effect.
    const auto apply = [&](const UndoActionPtr& step) {
        step->redo(doc);
        steps.append(step);
    };

    // The selection is emptied first and set again last, so no step in between works on a
    // selection that names a text already removed. Taken backwards, the steps bring the old
    // selection back only once the texts are in the design again. With a line L and a text T
    // selected, and T turning into C1 and C2, the selection ends as L, C1, C2.
    ElementList selection = doc->selectedElements();
    apply(DocActions::setSelection(selection, {}));
    ElementList allCurves;
    for (const DocElementExPtr& text : texts) {
        const ElementList curves = curvesOf(text);
        // KeepSelection leaves the selection to the two steps around this loop.
        std::ranges::for_each(replaceElementActions(doc, text, curves, SelectionChange::KeepSelection), apply);
        selection.removeAll(text);
        allCurves += curves;
    }
    // The curves are selected even if their text was not.
    apply(DocActions::setSelection({}, selection + allCurves));
    doc->pushUndo(CreateUndo("Convert Text to Curves", steps));
    return allCurves;
}

/// The layer chosen by the user, who has been warned if it is empty.
std::optional<QString> askForLayer(QWidget* parent, const CADDoc* doc)
{
    std::optional<QString> layerId;
    LayerSelectionDialog dialog(parent, doc);
    QObject::connect(&dialog, &LayerSelectionDialog::selected, &dialog, [&](const QString& id) { layerId = id; });
    // An accepted dialog that has reported no layer counts as cancelled.
    if (dialog.exec() != QDialog::Accepted || !layerId)
        return std::nullopt;
    // Anything but Yes gives up the choice, closing the box included.
    if (doc->elementsOnLayer(*layerId).isEmpty() &&
        showMessage(parent, QMessageBox::Warning, tr("No elements on layer"),
                    tr("The selected layer has no elements on it.  Would you like to continue?"),
                    QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes)
        return std::nullopt;
    return layerId;
}

} // namespace

// All texts leave `elements`, but the question covers only those that this prompt has not asked
// about. Given a line, T1 and T2, with T1 already asked about, both texts are taken out, and only
// T2 can come back as curves.
bool askConvertTextToCurves(TextConversionPrompt& prompt, ElementList& elements)
{
    const auto isText = [](const DocElementExPtr& element) { return asTextGeometry(element->geometry()) != nullptr; };
    ElementList texts;
    for (const DocElementExPtr& element : std::as_const(elements)) {
        if (isText(element) && !prompt.asked.contains(element))
            texts.append(element);
    }
    elements.removeIf(isText);
    // Recorded before the answer is known, so texts that were refused are not asked about again in
    // the same run.
    prompt.asked += texts;
    if (texts.isEmpty() || !wantsTextConverted(prompt.window))
        return false;

    elements += convertToCurves(prompt.doc, texts);
    return true;
}

bool confirmMissingFont(QWidget* window, const TextGeometry& text)
{
    if (isFontInstalled(text.format().font))
        return true;
    const QString question =
        tr("The font \"%1\" is not installed on this computer.\n\nEditing this text will re-render "
           "it with a substitute font, which will change its appearance.\n\nDo you want to continue?");
    // The name goes in after the translation, since the lookup needs the text with its %1 still in
    // place.
    return askYesNo(window, tr("Font Not Installed"), question.arg(text.fontDisplayName()));
}

bool selectFeatures(QWidget* parent, CADDoc* doc, ToolpathSelection& selection, Features features)
{
    // A box without a parent is allowed. Otherwise it belongs to the top-level window, which
    // askForLayer() then gets as parent too.
    QMessageBox box(QMessageBox::Question, tr("Select Features"),
                    tr("Would you like to use the currently selected items or select by layer?"), QMessageBox::NoButton,
                    parent ? parent->window() : nullptr);
    box.addButton(tr("Cancel"), QMessageBox::RejectRole);
    QPushButton* useSelection = box.addButton(tr("Use Current Selection"), QMessageBox::AcceptRole);
    QPushButton* byLayer = box.addButton(tr("Select by Layer"), QMessageBox::AcceptRole);
    // What counts depends on the toolpath: three selected open vectors enable the button for Any,
    // but not for ClosedOnly.
    useSelection->setEnabled((features == Features::ClosedOnly ? doc->selectedClosedCount() : doc->selectedCount()) >
                             0);
    // With nothing usable selected, Enter chooses the layer instead of a disabled button.
    box.setDefaultButton(useSelection->isEnabled() ? useSelection : byLayer);
    box.exec();

    if (box.clickedButton() == useSelection) {
        // Just one of the two lists is filled, and the other is cleared, so nothing of an earlier
        // choice remains.
        selection = {.elements = doc->selectedElementIds(), .layers = {}};
        return true;
    }
    // Cancel, a closed box and a cancelled layer dialog all end as an empty optional, so a single
    // test covers them.
    const auto layerId = box.clickedButton() == byLayer ? askForLayer(box.parentWidget(), doc) : std::nullopt;
    if (layerId)
        selection = {.elements = {}, .layers = {*layerId}};
    return layerId.has_value();
}

bool getDimension(QWidget* parent, const CADDoc* doc, const QString& title, const QString& label, double& value,
                  double minimum, double maximum)
{
    DimensionDialog dialog(parent, doc, title, label, value);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    // An entry outside the limits is not refused but moved to the nearest one: with limits of 1
    // and 50, 80 becomes 50. `minimum` must not exceed `maximum`, or std::clamp is undefined.
    value = std::clamp(dialog.millimetres(), minimum, maximum);
    return true;
}

QImage openImageFile(QWidget* parent)
{
    VelmoraApp* app = VelmoraApp::instance();
    const QString path = QFileDialog::getOpenFileName(
        parent, tr("Open File"), app->lastBackgroundFolder(),
        tr("Image files (*.png *jpg *jpeg *bmp);;JPG Files (*.jpg *jpeg);;PNG files (*.png);;BMP files (*.bmp)"));
    const QImage image = path.isEmpty() ? QImage() : QImage(path);
    // Only a picture that could be read changes the remembered folder. Cancelling gives a null
    // image and leaves it as it was.
    if (!image.isNull())
        app->setLastBackgroundFolder(path);
    return image;
}

} // namespace CadCommandUtils
