/*
 * Builds the scrolling tab from groups of command buttons, the shape's parameters and the layer
 * panel, and keeps the first two in step with the document. Document signals do not refresh the
 * pane directly: they start a single-shot timer, whose timeout runs refresh. The button groups are
 * not stored but found again among the pane's children each time.
 */
#include "commands/job/designtab/DesignPane.h"

#include "app/VelmoraWindow.h"
#include "commands/job/designtab/CommandButtons.h"
#include "commands/job/designtab/ShapeProperties.h"
#include "commands/job/layers/LayerPanel.h"
#include "document/CADDoc.h"

#include <QBoxLayout>

// The first string of an entry must match a registered command name, or CommandButtons leaves the
// button out. The second is the icon's file name without its ending.
void DesignPane::addCommandButtons(QBoxLayout* layout, VelmoraWindow* window)
{
    const auto add = [&](const QString& title, const std::vector<CommandButtons::Entry>& entries) {
        layout->addWidget(new CommandButtons(window, title, entries));
    };

    add(tr("Setup"), {{"JobSetup", "setup", tr("Job Setup")},
                      {"GridSetup", "grid", tr("Grid")},
                      {"BackgroundSetup", "background", tr("Background Image")},
                      {"Notes", "notes", tr("Notes")},
                      {"Import2d", "import", tr("Import a Drawing")},
                      {"Library", "library", tr("Design Library")},
                      {"Trace", "trace", tr("Trace an Image")}});
    add(tr("Create"), {{"CreateCircle", "circle", tr("Circle")},
                       {"CreateRectangle", "rectangle", tr("Rectangle (B)")},
                       {"CreatePolygon", "polygon", tr("Polygon")},
                       {"CreatePolyline", "polyline", tr("Polyline")},
                       {"CreateCurve", "curve", tr("Curve")},
                       {"CreateText", "text", tr("Text")},
                       {"TextArc", "text_arc", tr("Text on an Arc")}});
    // The keys in brackets are only tool tip text; changing one here does not change the shortcut.
    // With all 13 commands registered, the group fills one row of seven and six places of the
    // next.
    add(tr("Transform"), {{"Move", "move", tr("Move (M)")},
                          {"Rotate", "rotate", tr("Rotate (R)")},
                          {"Scale", "scale", tr("Scale (T)")},
                          {"MirrorHorizontal", "mirror_horizontal", tr("Mirror Horizontally (H)")},
                          {"MirrorVertical", "mirror_vertical", tr("Mirror Vertically (V)")},
                          {"Align", "align", tr("Align and Space (F10)")},
                          {"Measure", "measure", tr("Measure (Ctrl+M)")},
                          {"Duplicate", "duplicate", tr("Duplicate (Ctrl+D)")},
                          {"LinearArray", "linear_array", tr("Linear Array")},
                          {"CircularArray", "circular_array", tr("Circular Array")},
                          {"Nest", "nest", tr("Nest")},
                          {"Group", "group", tr("Group (G)")},
                          {"Ungroup", "ungroup", tr("Ungroup (U)")}});
    // The command name and the tool tip can differ widely: Fillet is shown as Corner Tool, and
    // Smooth as Fillet All. The command name decides what runs.
    add(tr("Edit"), {{"EditNode", "edit_nodes", tr("Edit Nodes (N)")},
                     {"Offset", "offset", tr("Offset")},
                     {"Fillet", "fillet", tr("Corner Tool")},
                     {"Smooth", "smooth", tr("Fillet All")},
                     {"RebuildCurve", "rebuild_curve", tr("Rebuild Curve")},
                     {"Trim", "trim", tr("Trim")},
                     {"Join", "join", tr("Join Vectors")},
                     {"BooleanUnion", "boolean_union", tr("Union")},
                     {"BooleanSubtraction", "boolean_subtraction", tr("Subtraction")},
                     {"BooleanIntersection", "boolean_intersection", tr("Intersection")},
                     {"BooleanWeld", "boolean_weld", tr("Weld")},
                     {"RegionBuilder", "region_builder", tr("Region Builder")},
                     {"Tabs", "tabs", tr("Holding Tabs")},
                     {"CheckCutter", "check_cutter", tr("Check Cutter")}});
}

// ShapeProperties is given m_doc, which works because the header declares m_doc before m_shape and
// members are initialised in that order.
DesignPane::DesignPane(VelmoraWindow* window) : m_doc(window->document()), m_shape(new ShapeProperties(m_doc))
{
    setObjectName("DesignPane");
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    auto* content = new QWidget;
    auto* layout = new QVBoxLayout(content);
    addCommandButtons(layout, window);
    layout->addWidget(m_shape);
    // The stretch of 1 gives the layer panel the height that the groups above leave over.
    layout->addWidget(new LayerPanel(window), 1);
    // The scroll area takes ownership of the content here, and with it of everything in the
    // layout. That also makes the button groups descendants of the pane, which refresh relies on
    // to find them.
    setWidget(content);

    // One edit sends several of these signals.
    m_refreshTimer.setSingleShot(true);
    connect(&m_refreshTimer, &QTimer::timeout, this, &DesignPane::refresh);
    // The braced list needs all its members to have one type, so a signal with different
    // parameters would need a connect of its own.
    for (const auto signal :
         {&CADDoc::selectedElementsChanged, &CADDoc::elementsChanged, &CADDoc::displayUnitsChanged}) {
        // The timer has no interval set, so it fires once the event loop has dealt with what is
        // waiting. An edit that sends both selectedElementsChanged and elementsChanged before then
        // starts it once and causes one refresh.
        connect(m_doc, signal, this, [this] {
            if (!m_refreshTimer.isActive())
                m_refreshTimer.start();
        });
    }
    // No signal has arrived yet, so the first state of the buttons and parameters has to be set
    // directly.
    refresh();
}

void DesignPane::refresh()
{
    // The search goes through all levels, so it reaches the groups inside the content widget, and
    // a group added later needs no entry elsewhere.
    for (CommandButtons* buttons : findChildren<CommandButtons*>())
        buttons->refresh();
    m_shape->refresh();
}
