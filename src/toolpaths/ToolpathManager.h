#pragma once

#include "toolpaths/ToolpathGroup.h"
#include "toolpaths/ToolpathRunState.h"

#include <QHash>
#include <QObject>
#include <QTimer>

#include <memory>
#include <mutex>
#include <string>

class ToolpathModel;
struct CalculationJob;
struct CalculationOutcome;
struct ToolpathSources;
namespace art {
class relief;
}
namespace kr {
class ThreadPool;
}

/// Owns the toolpath tree of a document, and keeps the result of every enabled toolpath in step with its settings and
/// with the design by calculating it in the background.
///
/// The edits here are not undoable: the actions of document/ToolpathActions.h call them. One that cannot be carried
/// out changes nothing, is reported to the document, and returns false or null. Everything belongs to the interface
/// thread, except that the results may be read from any.
class ToolpathManager : public QObject {
    Q_OBJECT

public:
    /// Why the last calculation of a toolpath failed, if it did.
    struct ResultError {
        ToolpathStatus status = ToolpathStatus::Success;
        std::string message;

        bool failed() const { return status != ToolpathStatus::Success; }
    };

    /// Whether a replacement counts as an edit that has to be saved.
    enum class MarkDocument { No, Yes };
    /// Whether a requested check may still wait for further changes.
    enum class Check { WhenSettled, Now };

    explicit ToolpathManager(ToolpathDocument* document);
    /// Cancels the calculations and waits for them.
    ~ToolpathManager() override;

    ToolpathModel* model() const { return m_model; }

    // Lookups. Each gives null, -1 or an invalid location for what is not in the tree.

    /// In tree order, which is the order of machining.
    ToolpathList allToolpaths() const;
    int toolpathCount() const;
    ToolpathPtr toolpathAt(int index) const;
    ToolpathPtr findToolpath(const QString& uuid) const;
    const IToolpath* toolpathByUuid(const QString& uuid) const { return findToolpath(uuid).get(); }
    ToolpathLocation toolpathLocation(const QString& uuid) const;
    ToolpathGroupList groups() const;
    ToolpathGroupPtr groupByUuid(const QString& uuid) const;
    /// The group that holds this very object.
    ToolpathGroupPtr groupOf(const IToolpath* toolpath) const;
    int groupIndex(const ToolpathGroupPtr& group) const;
    /// Makes a group when there is none.
    ToolpathGroupPtr lastGroup();

    // Groups. An index outside the list means its end.

    /// A new group, not yet in the tree. Without a name it is "Group" and its number to be.
    ToolpathGroupPtr makeGroup(const QString& name) const;
    /// Appends a new group.
    ToolpathGroupPtr addGroup(const QString& name = {});
    void appendGroup(const ToolpathGroupPtr& group) { insertGroup(group, -1); }
    void insertGroup(const ToolpathGroupPtr& group, int index);
    /// As insertGroup(), but refuses a uuid that is in the tree already.
    bool addToolpathGroup(const ToolpathGroupPtr& group, int index);
    /// The group keeps its toolpaths.
    ToolpathGroupPtr removeGroup(const QString& uuid);
    bool moveGroup(const QString& uuid, int index);
    /// Gives each toolpath of the group the same flag.
    void setGroupEnabled(const ToolpathGroupPtr& group, bool enabled);
    /// Drops every group, without toolpathRemoved().
    void clear();

    // Toolpaths. One that enters a disabled group is disabled.

    /// Shows a new toolpath while its dialog is open; without a group, in the last one.
    void appendToolpath(const std::shared_ptr<IToolpath>& toolpath, ToolpathGroupPtr group = nullptr);
    /// Takes such a toolpath out again, after waiting for the calculations.
    void discardToolpath(const IToolpath* toolpath);
    bool insertToolpath(const ToolpathPtr& toolpath, const ToolpathLocation& location);
    ToolpathPtr removeToolpath(const QString& uuid);
    /// The index counts the toolpaths that remain once this one is taken out.
    bool moveToolpath(const QString& uuid, const ToolpathLocation& location);
    /// Stores a new version of the toolpath with that uuid, which keeps its enabled flag. Returns what is now stored.
    ToolpathPtr replaceToolpath(const ToolpathPtr& toolpath);
    void swapToolpath(ToolpathPtr old, ToolpathPtr now, MarkDocument mark);
    void setToolpathEnabled(const IToolpath* toolpath, bool enabled);

    /// Takes the elements out of every toolpath that names one of them, and returns the uuids of those toolpaths.
    QStringList removeElementsFromToolpaths(const ElementList& elements);
    /// Adds the elements to the toolpath, unless that is gone or has come to choose its vectors by layer.
    void addElementsToToolpath(const QString& uuid, const QStringList& elementIds);

    /// Null for none.
    void setHoveredToolpath(const IToolpath* toolpath);
    bool isHovered(const IToolpath* toolpath) const;

    void reportError(const QString& message);

    // Results. A null toolpath reads like one that was never calculated.

    /// Null while the toolpath is being calculated and after its run was cancelled. Ask isUpToDate() first.
    ToolpathResultPtr result(const IToolpath* toolpath) const;
    /// These three answer from the last result even while a new one is being calculated. The time is in minutes.
    double machineTime(const IToolpath* toolpath) const;
    ResultError resultError(const IToolpath* toolpath) const;
    QList<QPolygonF> renderContours(const IToolpath* toolpath) const;
    /// From 0 to 1.
    double progress(const IToolpath* toolpath) const;
    bool isCalculating(const IToolpath* toolpath) const;
    ToolpathRunState toolpathState(const IToolpath* toolpath) const;

    // Calculation

    /// Whether any toolpath of the tree is being calculated.
    bool toolpathsCalculating() const { return m_calculating; }
    /// Runs a requested check at once. True when every enabled toolpath has its result for the design as it is.
    bool isUpToDate();
    /// Starts the toolpaths without a current run and, when a check was requested, those whose inputs have changed.
    void rebuild(Check check);
    /// No calculation starts between these two. They nest.
    void suspendRebuild();
    void resumeRebuild();
    /// Restarts the tick that picks up what earlier checks had to leave.
    void startRebuildTimer();
    /// Abandons its running calculation, if any. An enabled toolpath starts again at the next tick.
    void cancelToolpath(const IToolpath* toolpath);
    /// Both process events until no calculation is left and every result is delivered: see waitStarted().
    void cancelAll();
    void waitForCalculations();

    static ToolpathInputs makeInputs(const ToolpathDocument* document, const IToolpath& toolpath,
                                     std::shared_ptr<const art::relief> relief);
    std::uint64_t inputsFingerprint(const IToolpath& toolpath, const ToolpathInputs& inputs) const;
    /// The composite relief as it was at its last change.
    std::shared_ptr<const art::relief> reliefSnapshot();

public slots:
    /// Something that toolpaths depend on may have changed. The check follows once the changes have paused.
    void requestCheck();
    void onDocumentExpressionContextChanged(const ExpressionContextConstPtr& context);
    void onReliefChanged();

signals:
    void toolpathsCalculatingChanged();
    /// The toolpath was appended or replaced.
    void toolpathChanged(const IToolpath* toolpath);
    /// The tree was edited.
    void documentChanged();
    void toolpathAboutToBeReplaced(const IToolpath* old);
    void toolpathReplaced(const IToolpath* old, const IToolpath* now);
    void toolpathAdded(const IToolpath* toolpath);
    void toolpathRemoved(const IToolpath* toolpath);
    void calculationStarted(const IToolpath* toolpath);
    /// A new result was stored.
    void resultChanged(const IToolpath* toolpath);
    /// A run started, advanced or reported back.
    void progressChanged(const IToolpath* toolpath);
    void hoverChanged(const IToolpath* toolpath, bool hovered);

    /// A wait for running calculations begins. Events are processed until waitFinished(), so the window has to show
    /// `label` in a modal dialog without buttons for that long.
    void waitStarted(const QString& label);
    void waitFinished();

private:
    struct CheckStatistics;

    static ToolpathPtr prepareForGroup(const ToolpathPtr& toolpath, const ToolpathGroup& group);
    void onToolpathRemoved(const IToolpath* toolpath);

    bool takeRequestedCheck(Check check);
    void checkToolpath(const ToolpathPtr& toolpath, CheckStatistics& statistics);
    bool awaitsCalculation(const ToolpathPtr& toolpath) const;
    void startCalculation(const ToolpathPtr& toolpath, ToolpathInputs inputs, std::uint64_t fingerprint);
    void storeResult(const CalculationJob& job, const CalculationOutcome& outcome);
    void cancelRuns();
    void waitForPool(const QString& label);
    void pruneStates(const ToolpathList& toolpaths);
    void pollProgress();
    void updateCalculatingState();

    ToolpathDocument* m_document;
    ToolpathModel* m_model;
    QString m_hoveredUuid;

    mutable std::mutex m_stateMutex; ///< Guards m_states, and is never held while a signal is emitted.
    QHash<QString, ToolpathRunState> m_states;
    std::uint64_t m_lastRunId = 0;
    /// What each toolpath's fingerprint was last taken from, by uuid.
    QHash<QString, std::shared_ptr<const ToolpathSources>> m_checkedSources;

    std::shared_ptr<const art::relief> m_reliefSnapshot;
    std::uint64_t m_reliefGeneration = 0;

    QTimer m_checkTimer;
    QTimer m_requestTimer;
    QTimer m_progressTimer;
    bool m_checkPending = false;
    bool m_calculating = false;
    int m_suspendCount = 0;

    std::unique_ptr<kr::ThreadPool> m_pool;
};
