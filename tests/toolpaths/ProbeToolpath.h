/*
 * Supplies a toolpath with a predictable outcome, and a fixture that owns a document in which to
 * calculate it. The manager calls the probe on a worker thread, while the test counts, holds or
 * inspects that run through a Runs object. Copies share this object, so a test's first pointer
 * still controls the run after edit() has put a copy in the probe's place. The counter and the
 * hold are atomic because both threads use them; `inspect` is not, and has to be set before a run
 * can begin.
 */
#pragma once

#include "document/DocActions.h"
#include "elements/CircleGeometry.h"
#include "elements/NewElements.h"
#include "foundation/progress.h"
#include "support/model/Toolpaths.h"
#include "toolpaths/LinkedToolpath.h"
#include "toolpaths/ToolpathInputs.h"
#include "toolpaths/ToolpathModel.h"

#include <doctest/doctest.h>

#include <atomic>
#include <functional>
#include <thread>

/// A kind that draws its outlines and feeds `stepdown` metres at 100 mm a minute, and whose runs a test can count,
/// hold up and spoil.
class ProbeToolpath : public LinkedToolpath {
public:
    /// Shared by a toolpath and its copies.
    struct Runs {
        // Raised on entry to calculate(), ahead of the hold, so that a test can tell that a held
        // run has begun.
        std::atomic<int> started{0};
        std::atomic<bool> held{false}; ///< A held run waits until it is released or killed.
        // Called on the worker after the hold has ended, even if by a kill. Whatever it throws
        // leaves calculate().
        std::function<void(const ToolpathInputs&)> inspect = [](const ToolpathInputs&) {};
    };

    ProbeToolpath(ToolpathDocument* document, const QString& uuid) : LinkedToolpath(document, uuid, 1) {}
    // Passes on the pointer to the Runs, not a new set, and the same partner. A test that wants
    // separate runs has to replace `runs` itself.
    ProbeToolpath(const ProbeToolpath& other, const QString& uuid)
        : LinkedToolpath(other, uuid, 1), runs(other.runs), needsRelief(other.needsRelief), partner(other.partner)
    {
    }

    const char* typeIdLiteral() const override { return "probe"; }
    const char* typeDisplayName() const override { return "Probe"; }
    std::shared_ptr<IToolpath> clone(const QString& uuid) const override
    {
        return std::make_shared<ProbeToolpath>(*this, uuid);
    }
    bool usesModel() const override { return needsRelief; }
    ToolpathPtr getLinked() const override { return document()->toolpathManager()->findToolpath(partner); }

    std::shared_ptr<ToolpathResult> calculate(const ToolpathInputs& inputs,
                                              const std::shared_ptr<kr::progress>& progress) const override
    {
        ++runs->started;
        // A kill ends the wait but not the run, which goes on to return a full result. Dropping
        // that result is left to the manager.
        while (runs->held && !progress->Killed())
            std::this_thread::yield();
        runs->inspect(inputs);

        auto result = std::make_shared<ToolpathResult>();
        // Metres become millimetres: a stepdown of 1.0 gives a feed of 1000 mm, which takes 10
        // minutes at 100 mm a minute.
        const Pointf end(1000.0f * static_cast<float>(stepdown()), 0.0f, 0.0f);
        result->moves = {MoveRapid(0.0, 0.0, 0.0), MoveSetFeedrate(100.0), MovePolyline{{end}}};
        appendPreviewPolygons(inputs.outlines, inputs.previewTolerance(), result->renderContours);
        return result;
    }

    std::shared_ptr<Runs> runs = std::make_shared<Runs>();
    bool needsRelief = false;
    QString partner;
};

/// A new document that notes the errors which it reports.
struct ToolpathFixture {
    ToolpathFixture()
    {
        QObject::connect(&doc, &CADDoc::errorReported,
                         [this](const QString&, const QString& message) { errors.append(message); });
    }

    DocElementExPtr addCircle(double x = 0.0)
    {
        const DocElementExPtr element = makeElement(newUuid(), CircleGeometry::create(Point2d(x, 0.0), 5.0));
        doc.addElement(element);
        return element;
    }

    std::shared_ptr<ProbeToolpath> addProbe(const QString& name, const ElementList& elements = {})
    {
        const auto probe = addToolpath<ProbeToolpath>(doc, elements);
        probe->setName(name);
        return probe;
    }

    /// Replaces the stored toolpath by a changed copy.
    void edit(const ToolpathPtr& toolpath, const std::function<void(ProbeToolpath&)>& change)
    {
        // Starts from the toolpath that is stored now, since the one passed in may have been
        // replaced already, and copying it would undo earlier edits. copy() keeps the uuid, by
        // which the manager finds the one to replace.
        const auto copy = std::static_pointer_cast<ProbeToolpath>(stored(toolpath)->copy());
        change(*copy);
        manager.replaceToolpath(copy);
    }

    ToolpathPtr stored(const ToolpathPtr& toolpath) const { return manager.findToolpath(toolpath->uuid()); }

    /// The names in tree order, such as "ab|c".
    std::string tree() const
    {
        QStringList groups;
        for (const ToolpathGroupPtr& group : manager.groups()) {
            // Added before the names, so that an empty group still gets its place: two groups with
            // only "a" and "b" in the first give "ab|".
            groups.append(QString());
            for (const ToolpathPtr& toolpath : group->toolpathList())
                groups.last() += toolpath->name();
        }
        return groups.join('|').toStdString();
    }

    // Declared ahead of `doc` and so destroyed after it, which keeps the list valid for errors
    // reported while the document closes.
    QStringList errors;
    CADDoc doc;
    // Both references are initialised from members above them, so `doc`, `manager` and `model`
    // have to stay in this order.
    ToolpathManager& manager = *doc.toolpathManager();
    ToolpathModel& model = *manager.model();
};
