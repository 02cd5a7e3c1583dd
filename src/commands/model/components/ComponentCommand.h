#pragma once

#include "commands/framework/CadInteractiveCommand.h"
#include "relief/Component.h"

#include <optional>

class ComponentPane;

/// The flow of every command that makes or edits a relief component: without a parameter it creates one, otherwise it
/// edits the one named. Its pane may apply any number of times, and the run is one undo step.
///
/// The working component is never in the document, which gets a copy each time. So it can be built on another thread.
class ComponentCommand : public CadInteractiveCommand {
    Q_OBJECT

protected:
    /// When an edit goes on the history.
    enum class RecordEdit { Always, IfApplied, IfChanged };

    struct StepNames {
        const char* create;
        const char* edit;
    };
    static constexpr StepNames HeightmapSteps{"Create Heightmap Component", "Edit Heightmap Component"};
    static constexpr StepNames ShapeSteps{"Create Shape Component", "Edit Shape Component"};
    static constexpr StepNames SolidSteps{"Create 3D Component", "Edit 3D Component"};

    struct Rules {
        StepNames steps;
        RecordEdit recordEdit;
        /// Whether a new component is listed as soon as the pane opens, rather than by the first apply.
        bool listedAtOnce = false;
        /// Whether a position in the list may stand for the id.
        bool acceptsPosition = false;
        /// Whether a run that the command manager ends is taken back.
        bool revertedWhenEnded = false;
    };

    explicit ComponentCommand(const Rules& rules) : CadInteractiveCommand(Mode::Modal), m_rules(rules) {}

    Result doRunCommand(VelmoraWindow* window, CADDoc* doc, const CadCommandContext& context) override;
    void afterRun() override;
    void snapEvent(CADMouseEvent&) override {}

    /// Makes `component` for a run without a parameter, or says why not.
    virtual Result createComponent(art::ComponentPtr& component) = 0;
    /// Why the command cannot edit that component; empty when it can.
    virtual QString refusalOf(const art::Component& component) const = 0;
    /// Makes the pane for the working component and runs it.
    virtual void editInPane() = 0;

    bool isEditing() const { return m_prior != nullptr; }
    template <class Shape = art::Component>
    Shape& working() const
    {
        return static_cast<Shape&>(*m_working);
    }

    enum class FirstApply { ByUser, AtOnce };
    /// Docks the pane and returns once it is gone. When it applies, `readPane` takes over the kind's own values, and
    /// the component is built and installed.
    void runPane(ComponentPane* pane, FirstApply firstApply, const std::function<void()>& readPane);
    /// Builds the working component's own height map behind a wait box, and installs it.
    virtual void rebuild();
    /// Puts a copy of the working component into the document.
    void install();
    /// How the edited component has been placed by hand. A build would lose that, so every installed copy gets it
    /// again, unless the command takes it over with this call.
    mat3 takeHandPlacement();
    /// For work that a slot starts: what it throws must not pass through Qt's event loop, and is shown instead.
    void guarded(const std::function<void()>& work);
    /// Closes the pane and takes the run back, as though it had never started.
    void cancelRun();

private:
    Result findComponent(const QString& reference);
    void findHandPlacement();
    bool isWorthRecording() const;
    void record();
    /// Makes one of the run's own changes to the document, counting the marks that it leaves.
    void ownChange(const std::function<void()>& change);
    /// For a run that has been taken back: a document that needed no save when it began needs none again, unless
    /// something else changed it meanwhile.
    void restoreSaveState();

    const Rules m_rules;
    art::ComponentPtr m_working;
    /// The component as it was found; null when creating.
    art::ComponentPtr m_prior;
    /// The copy that the document got last; null before the first.
    art::ComponentPtr m_installed;
    std::optional<mat3> m_handPlacement;
    bool m_applied = false;
    bool m_cancelled = false;
    bool m_foundNeedingSave = false;
    std::uint64_t m_marksAtStart = 0;
    std::uint64_t m_ownMarks = 0;
};

/// The bounding rectangle of the selection, or `fallback` when nothing is selected.
QRectF selectionRectOr(const CADDoc* doc, const QRectF& fallback);
QRectF stockRect(const CADDoc* doc);
