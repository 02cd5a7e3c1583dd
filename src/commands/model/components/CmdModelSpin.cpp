/*
 * Makes a surface of revolution from the first path of the first selected vector, or edits such a
 * component. Field handlers write straight into the working component, and most of them start a
 * zero-delay timer that installs the result once control is back in the event loop. A flag
 * remembers edits that are not installed yet, so that closing the form can still apply them. The
 * axis graphics are drawn from the working component's profile and placement, and are dropped
 * after the run.
 */
#include "app/VelmoraWindow.h"
#include "cad2d/ParamDimension.h"
#include "cad2d/QtPoints.h"
#include "cad2d/path.h"
#include "commands/model/ModelPreview.h"
#include "commands/model/components/ComponentCommand.h"
#include "commands/model/panes/CombineModes.h"
#include "document/CADDoc.h"
#include "forms/FieldValues.h"
#include "forms/QuiBox.h"
#include "forms/Widgets.h"
#include "relief/RevolveShape.h"
#include "view/CADView.h"
#include "view/TempMarkerItem.h"

#include <QComboBox>
#include <QTimer>

namespace {

constexpr double ProfileTolerance = 0.001;
constexpr double MarkerPixels = 5.0;
/// How far the axis reaches past the profile: that many pixels, or that share of the profile's size.
constexpr double AxisOverhangPixels = 20.0;
constexpr double AxisOverhangShare = 0.1;
constexpr int GridSpacing = 10;
constexpr unsigned BaseHeightDecimals = 2;

/// Spins or turns the first selected vector into a surface of revolution, or edits one. Its panel applies changes by
/// itself.
class CmdModelSpin : public ComponentCommand {
public:
    CmdModelSpin() : ComponentCommand({.steps = SolidSteps, .recordEdit = RecordEdit::IfApplied})
    {
        // The interval stays at zero, so the timer fires once the current event has been handled.
        // Starting it again while it is pending still gives a single apply.
        m_deferredApply.setSingleShot(true);
        connect(&m_deferredApply, &QTimer::timeout, this, &CmdModelSpin::apply);
    }

    std::vector<std::string> commandNames() const override { return {"ModelSpin"}; }

    // Escape closes the form just as Done does: the changes are kept, and cancelRun() is not
    // involved.
    bool onEscapePressed() override
    {
        closeForm();
        return true;
    }

private:
    Result createComponent(art::ComponentPtr& component) override
    {
        const ElementList selection = doc()->selectedElements();
        if (selection.isEmpty())
            return Result::error(tr("No vectors were selected."));
        const auto revolve = std::make_shared<RevolveShape>();
        // Curves are flattened to within ProfileTolerance. Further paths of the element, and
        // further selected elements, are ignored.
        revolve->setProfile(selection.first()->geometry()->firstPath().toPolyline(ProfileTolerance));
        component = revolve;
        return Result::done();
    }

    QString refusalOf(const art::Component& component) const override
    {
        return dynamic_cast<const RevolveShape*>(&component) ? QString() : tr("Component is not a revolve");
    }

    void editInPane() override
    {
        showAxis();
        // The rules do not list a new component at once, so this first apply is what puts it into
        // the document. An edit leaves the document alone until something changes.
        if (!isEditing())
            apply();
        runForm(makePanel());
        // A rename only sets the flag, and the form may close before a pending timer fires, so the
        // last edits are applied here.
        if (m_hasUnapplied)
            apply();
    }

    void afterRun() override
    {
        // The timer has to stop before the base class drops the working component, since a late
        // timeout would make install() clone a null pointer.
        m_deferredApply.stop();
        m_hasUnapplied = false;
        m_axisMarker.reset();
        m_axisLine.reset();
        ComponentCommand::afterRun();
    }

    QWidget* makePanel()
    {
        auto* panel = new QWidget;
        QuiBox column(panel);
        column.title(tr("Spin Vector"));
        addShapeFields(column.grid(2, tr("Shape Parameters")));
        addComponentFields(column.grid(3, tr("Component Parameters")));

        QuiBox buttons = column.row().stretch();
        buttons.button(tr("Toggle 3D View")).onClicked([this] {
            showModel(window(), !window()->isSimulationVisible());
        });
        buttons.button(tr("Apply")).onClicked([this] { apply(); });
        buttons.button(tr("Done")).onClicked([this] { closeForm(); });
        column.stretch();
        return panel;
    }

    void addShapeFields(QuiGrid grid)
    {
        grid.setSpacing(GridSpacing).label(tr("Rotation Type"));
        // Index 0 means spin and index 1 means turn, both when the box is filled and when it is
        // read.
        grid.combo({tr("Spin (Z)"), tr("Turn(X)")})
            .setName("rotationType")
            .setCurrentIndex(shape().parameters().spin ? 0 : 1)
            .onIndexChanged([this](int index) { setSpin(index == 0); });
    }

    // A new name waits for the next apply or for the end of the form, while a new merge type or
    // base height schedules an apply itself.
    void addComponentFields(QuiGrid grid)
    {
        grid.setSpacing(GridSpacing).label(tr("Name"));
        grid.lineEdit()
            .setName("name")
            .setText(QString::fromStdString(shape().name()))
            .onEditingFinished([this](const QString& name) {
                shape().setName(name.toStdString());
                m_hasUnapplied = true;
            });

        auto* mergeType = named<QComboBox>("mergeType");
        // The mode is set before the signal is connected, so filling the box does not schedule an
        // apply.
        setCombineMode(mergeType, shape().mergeType());
        connect(mergeType, &QComboBox::currentIndexChanged, this, [this, mergeType] {
            shape().setMergeType(readCombineMode(mergeType));
            applySoon();
        });
        grid.skip().label(tr("Merge Type"));
        grid.add(mergeType);

        grid.skip().label(tr("Base height"));
        grid.lineEdit()
            .setName("baseHeight")
            .setText(baseHeight().toString())
            .installExpressionFilter(doc()->expressionContext(), doc()->displayMM())
            .onEditingFinished([this](QString& text) { editBaseHeight(text); });
        grid.label(unitName(doc()->displayMM()));
    }

    void setSpin(bool spin)
    {
        RevolveShape::Parameters parameters = shape().parameters();
        parameters.spin = spin;
        guarded([&] {
            // This is a copy, not a reference, so it still holds the old placement after
            // setParameters(). Putting it back keeps the component where it was when the axis
            // changes.
            const mat3 placement = shape().transform();
            shape().setParameters(parameters);
            shape().setTransform(placement);
            showAxis();
            applySoon();
        });
    }

    Param::Dimension baseHeight() const
    {
        return {doc()->expressionContext(), shape().baseHeight(), BaseHeightDecimals};
    }

    // Only accepted text reaches the component and schedules an apply. The field is rewritten in
    // either case, so it shows the value as the dimension formats it.
    void editBaseHeight(QString& text)
    {
        Param::Dimension height = baseHeight();
        if (height.setText(text)) {
            shape().setBaseHeight(height.value());
            applySoon();
        }
        text = height.toString();
    }

    /// Several changes within one turn of the event loop are applied together.
    void applySoon()
    {
        m_hasUnapplied = true;
        m_deferredApply.start();
    }

    // Stopping the timer first keeps a pending deferred apply from installing the same state a
    // second time.
    void apply()
    {
        m_deferredApply.stop();
        m_hasUnapplied = false;
        install();
    }

    // The old items go first, so an empty profile leaves no axis on screen. Spin gets just a
    // marker at the profile's first point, while turn also gets a line along x at the height of
    // that point.
    void showAxis()
    {
        m_axisMarker.reset();
        m_axisLine.reset();
        const RevolveShape::Parameters& parameters = shape().parameters();
        if (parameters.profile.Size() == 0)
            return;

        const mat3& placement = shape().transform();
        const Point2d first = parameters.profile.First();
        m_axisMarker = view()->addTempMarker(toQPointF(placement.map(first.x, first.y)), MarkerPixels, Qt::red);
        m_axisMarker->setText(parameters.spin ? tr("Spin axis") : tr("Turn axis"));
        if (parameters.spin)
            return;

        const Bounds2d box = parameters.profile.GetBounds();
        // The larger overhang wins. For a 200 by 50 profile at 0.5 units per pixel, 20 pixels give
        // 10 and a tenth of 200 gives 20, so the line reaches 20 past each end.
        const double overhang =
            std::max(AxisOverhangPixels * view()->pixelSize(), AxisOverhangShare * std::max(box.Width(), box.Height()));
        // The ends are computed in the profile's own coordinates and mapped afterwards, so the
        // line turns and moves with the component.
        const CPolyline2d axis{placement.map(box.min.x - overhang, first.y),
                               placement.map(box.max.x + overhang, first.y)};
        m_axisLine = view()->addTempItem(std::vector{axis}, Qt::red);
    }

    RevolveShape& shape() const { return working<RevolveShape>(); }

    QTimer m_deferredApply;
    // Cleared by apply(). If it is still set when the form has closed, one more apply is due.
    bool m_hasUnapplied = false;
    std::shared_ptr<TempMarkerItem> m_axisMarker;
    std::shared_ptr<TempItem> m_axisLine;
};

const RegisterCommand<CmdModelSpin> registration;

} // namespace
