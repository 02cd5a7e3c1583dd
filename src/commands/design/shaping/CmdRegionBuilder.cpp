/*
 * Turns faces enclosed by the selected vectors into new regions. A run settles the extension
 * length and text conversion first, builds a region map from the resulting elements, and then lets
 * hover and click events work on that map while the panel is open. The map holds which faces are
 * picked; the temporary items only display it. Once the panel closes, an accepted run converts the
 * picked faces into an undo step.
 */
#include "app/VelmoraWindow.h"
#include "cad2d/QtPoints.h"
#include "commands/framework/CadCommandUtils.h"
#include "commands/framework/CadInteractiveCommand.h"
#include "document/CADDoc.h"
#include "editing/RegionBuilding.h"
#include "forms/FieldGrid.h"
#include "forms/FieldValues.h"
#include "forms/SideForm.h"
#include "forms/Widgets.h"
#include "view/CADView.h"
#include "view/TempItem.h"

#include <QCheckBox>
#include <QPushButton>
#include <QShortcut>

#include <algorithm>
#include <optional>

namespace {

constexpr double ExtensionPixels = 5.0;
constexpr double LongestExtension = 1.0;

constexpr QColor ExtensionColor(255, 220, 0, 220);
constexpr QColor PickedColor(0, 180, 0, 128);
constexpr QColor HoveredColor(255, 0, 0, 128);

/// Splits the plane along the selected vectors, lets the user pick faces, and makes closed vectors of those.
class CmdRegionBuilder final : public CadInteractiveCommand {
public:
    CmdRegionBuilder() : CadInteractiveCommand(Mode::Modal) {}

    std::vector<std::string> commandNames() const override { return {"RegionBuilder"}; }

    /// Picking a face takes the focus from the panel and its shortcut.
    bool onEnterPressed() override
    {
        // The only place that sets the flag. Closing the panel in another way leaves it false, and
        // doRunCommand() then creates nothing.
        m_accepted = true;
        closeForm();
        return true;
    }

    bool onEscapePressed() override
    {
        closeForm();
        return true;
    }

private:
    Result doRunCommand(VelmoraWindow* window, CADDoc* doc, const CadCommandContext&) override
    {
        m_elements = doc->selectedElements();
        if (m_elements.isEmpty())
            return Result::done();
        m_extension = askForExtension();
        TextConversionPrompt prompt{window, doc};
        // Receives m_elements itself and may change the list, which is why emptiness is tested a
        // second time and the selection is set from it below.
        CadCommandUtils::askConvertTextToCurves(prompt, m_elements);
        if (m_elements.isEmpty())
            return Result::done();

        doc->setSelection(m_elements);
        m_accepted = false;
        rebuild();
        runForm(createPanel());
        // createRegions() is reached only after acceptance. When it makes nothing, or the user
        // cancelled, the source vectors are put back into the selection; on success the new
        // regions are selected instead.
        if (!m_accepted || !createRegions())
            doc->addToSelection(m_elements);
        return Result::done();
    }

    void afterRun() override
    {
        // Drops everything tied to this run's document content. The hovered face needs no reset
        // here, as rebuild() clears it before the next panel opens.
        m_elements.clear();
        m_mapped.clear();
        m_regionMap = {};
        m_extensionItem = m_pickedItem = m_hoveredItem = nullptr;
    }

    double askForExtension() const
    {
        // The reach follows the zoom up to a cap: at a pixel size of 0.1 it is 0.5, while at 0.5
        // the computed 2.5 is cut to 1.0. Answering no gives 0, which means no extension.
        const double length = std::min(ExtensionPixels * view()->pixelSize(), LongestExtension);
        const bool metric = doc()->displayMM();
        const QString question = tr("Would you like to extend open vectors to include apparent intersections?\n\n"
                                    "Open vector endpoints will be extended by %1 %2.")
                                     .arg(formatDimension(length, metric, metric ? 4 : 5), doc()->displayUnitName());
        return VelmoraWindow::messageBoxQuestion(tr("Region Builder"), question, window()) ? length : 0.0;
    }

    QWidget* createPanel()
    {
        auto* panel = new SideForm(tr("Region Builder"));
        FieldGrid* fields = panel->addFields();
        const auto addOption = [&](const QString& text, const QString& name, bool& option) {
            QCheckBox* box = fields->addCheckBox(text, name);
            box->setChecked(option);
            // Writes straight to the command's member, which must therefore be the argument rather
            // than a local copy. A changed option is kept even if the run is cancelled.
            connect(box, &QCheckBox::toggled, this, [&option](bool checked) { option = checked; });
        };
        addOption(tr("Merge connected regions"), "mergeRegions", m_mergeRegions);
        addOption(tr("Delete original vectors"), "deleteOriginals", m_deleteOriginals);

        connect(panel->addButton(tr("Done"), "done"), &QPushButton::clicked, this, &CmdRegionBuilder::onEnterPressed);
        // Covers Return while the focus is in the panel or one of its children; onEnterPressed()
        // serves the other case.
        new QShortcut(Qt::Key_Return, panel, this, &CmdRegionBuilder::onEnterPressed, Qt::WidgetWithChildrenShortcut);
        onEscape(panel, [this] { closeForm(); });
        connect(doc(), &CADDoc::elementsChanged, panel, [this] {
            // A rebuild replaces the map and the picks in it, so changes to the document that
            // leave these shapes as they were must not trigger one.
            if (presentGeometries() != m_mapped)
                rebuild();
        });
        return panel;
    }

    std::vector<ElementGeometryPtr> presentGeometries() const
    {
        std::vector<ElementGeometryPtr> geometries;
        for (const DocElementExPtr& element : m_elements)
            geometries.push_back(element->geometry());
        return geometries;
    }

    void rebuild()
    {
        // Recorded together with the map, so that the elementsChanged handler compares against
        // exactly the shapes the map stands for.
        m_mapped = presentGeometries();
        m_regionMap = buildRegionMap(m_elements, doc()->tolerance(), m_extension);

        std::vector<CPolyline2d> extensions;
        for (const ElementGeometryPtr& geometry : m_mapped)
            std::ranges::move(extensionSegmentsOf(geometry->firstPath(), m_extension), std::back_inserter(extensions));
        m_extensionItem = extensions.empty() ? nullptr : view()->addTempItem(extensions, ExtensionColor);
        // Face ids belong to the map that issued them, so the hovered id and both highlights are
        // dropped along with the old map.
        m_hoveredFace.reset();
        m_pickedItem = m_hoveredItem = nullptr;
    }

    std::shared_ptr<TempItem> showFaces(const std::vector<select_areas::FaceId>& ids, const QColor& color) const
    {
        if (ids.empty())
            return nullptr;
        std::vector<CPolyline2d> boundaries;
        for (const select_areas::FaceId id : ids)
            boundaries.push_back(faceBoundary(m_regionMap, id));
        const auto item = view()->addTempItem(boundaries, color);
        item->setFilled(true);
        return item;
    }

    void setHoveredFace(std::optional<select_areas::FaceId> face)
    {
        m_hoveredFace = face;
        // A picked face gets no hover highlight, so that its picked colour stays visible. The item
        // is shown only while m_hoveredItem holds it.
        m_hoveredItem = face && !m_regionMap.isSelected(*face) ? showFaces({*face}, HoveredColor) : nullptr;
    }

    // Leaves the event unsnapped. Faces are found from the scene position, since snapping to a
    // vector would move the point onto a boundary between faces.
    void snapEvent(CADMouseEvent&) override {}

    bool handleHover(CADMouseEvent& event) override
    {
        const select_areas::FaceHit hit = m_regionMap.hitTest(toPoint2d(event.scenePos));
        const auto face = hit.found ? std::optional(hit.faceId) : std::nullopt;
        // Moving within one face changes nothing, so the highlight is rebuilt only when the cursor
        // crosses into another face or out of all of them.
        if (face != m_hoveredFace)
            setHoveredFace(face);
        return false;
    }

    bool handleClick(CADMouseEvent& event) override
    {
        const select_areas::FaceSelectionChange change = m_regionMap.toggleAt(toPoint2d(event.scenePos));
        m_pickedItem = showFaces(m_regionMap.selectedFaceIds(), PickedColor);
        // Called even if the face is the same as before, because its picked state has just
        // flipped: picking removes the hover highlight and unpicking brings it back. handleHover()
        // would see no change of face and skip this.
        setHoveredFace(change.valid ? std::optional(change.faceId) : std::nullopt);
        return true;
    }

    /// False when no face is picked.
    bool createRegions()
    {
        const auto regions =
            pickedRegions(m_regionMap, m_mergeRegions ? TouchingFaces::Merge : TouchingFaces::KeepApart);
        if (regions.empty())
            return false;
        const UndoActionPtr add = DocActions::addGeometries(doc(), regions, SelectionChange::SelectAdded);
        // Deletion and addition are wrapped in one action, so a single undo brings back the
        // originals and removes the regions.
        if (m_deleteOriginals)
            doc()->pushUndo(CreateUndo("Region Builder", DocActions::deleteElements(m_elements, doc()), add));
        else
            doc()->pushUndo(add);
        return true;
    }

    // Carried from run to run.
    bool m_mergeRegions = true;
    bool m_deleteOriginals = false;

    ElementList m_elements;
    double m_extension = 0.0;
    bool m_accepted = false;
    /// The shapes from which the map was built.
    std::vector<ElementGeometryPtr> m_mapped;
    select_areas::RegionMap m_regionMap;
    std::optional<select_areas::FaceId> m_hoveredFace;

    std::shared_ptr<TempItem> m_extensionItem;
    std::shared_ptr<TempItem> m_pickedItem;
    std::shared_ptr<TempItem> m_hoveredItem;
};

const RegisterCommand<CmdRegionBuilder> registration;

} // namespace
