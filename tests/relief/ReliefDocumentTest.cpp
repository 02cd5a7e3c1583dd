/*
 * Puts a live document through edits, failures and drags while its composite is rebuilt through
 * the event loop. The fixture turns the document's signals into counters. A test changes the
 * document, waits for either the current run to end or the composite to be ready, and then
 * compares counters, heights and rows with what the edits should have left.
 */
#include "support/FailingAllocations.h"
#include "support/model/Reliefs.h"

#include <QEventLoop>
#include <QMimeData>
#include <QStandardItemModel>

#include <doctest/doctest.h>

using namespace art;
using namespace reliefs;
using Rebuild = vlArtDoc::Rebuild;

namespace {

struct ReliefDocument {
    ReliefDocument()
    {
        doc->initializeDocument(100, 100, DocResolution::OneMillion);
        QObject::connect(doc.get(), &vlArtDoc::compositeRebuilt, [this] { ++installed; });
        QObject::connect(doc.get(), &vlArtDoc::needsSave, [this] { ++edits; });
        QObject::connect(doc.get(), &vlArtDoc::rebuildFailed, [this] { ++failures; });
    }

    ComponentPtr add(double height, Rebuild rebuild = Rebuild::Now, MergeType type = MergeType::Add)
    {
        const ComponentPtr component = slab(*doc, shapes::square({50, 50}, 10), height);
        component->setMergeType(type);
        doc->addComponent(component, rebuild);
        return component;
    }

    // Returns once progress reaches its total, whether or not the result was installed. A run must
    // still be due to report, or nothing ends the loop. With the loop as context, the connection
    // goes when the local does.
    void waitUntilRunEnds()
    {
        QEventLoop loop;
        QObject::connect(doc.get(), &vlArtDoc::calculationProgress, &loop, [&](int done, int total) {
            if (done == total)
                loop.quit();
        });
        loop.exec();
    }

    void drag(const std::vector<int>& rows, int target)
    {
        QStandardItemModel* model = doc->componentModel();
        QModelIndexList indexes;
        for (const int row : rows)
            indexes.append(model->index(row, 0));
        const std::unique_ptr<QMimeData> payload(model->mimeData(indexes));
        CHECK(model->dropMimeData(payload.get(), Qt::MoveAction, target, 0, {}));
    }

    int installed = 0;
    int edits = 0;
    int failures = 0;
    // Declared after the counters and so released before them: a signal sent while the document
    // goes still finds them alive.
    std::shared_ptr<vlArtDoc> doc = vlArtDoc::create();
};

struct Unmergeable : Component {
    // The copy takes stillShort along, so a clone fails in the same way.
    ComponentPtr clone() const override { return std::make_shared<Unmergeable>(*this); }
    bool doMerge(relief&, double) override
    {
        failNextAllocations(stillShort);
        throw std::bad_alloc();
    }

    /// Allocations that go on failing after the merge has given up.
    int stillShort = 0;
};

} // namespace

TEST_CASE_FIXTURE(ReliefDocument, "edits during a rebuild end in the right composite, installed once")
{
    const ComponentPtr first = add(1);
    const ComponentPtr second = add(2)->clone();
    add(4);
    second->setBaseHeight(8);
    CHECK(doc->replaceComponent(second));
    doc->removeComponent(QString::fromStdString(first->id()), Rebuild::Now);

    REQUIRE(waitForComposite(*doc));
    CHECK(installed == 1);
    // The 1 was removed and the replacement brings its base of 8 plus its own 2, so 8 + 2 + 4 =
    // 14.
    CHECK(doc->heightAt(50, 50) == 14);
    CHECK(doc->heightAt(-1, 50) == relief::Empty);
    CHECK(doc->compositeImage().pixel(500, 500) == qRgb(0, 0, 0));
    CHECK(qAlpha(doc->compositeImage().pixel(5, 5)) == 0);
}

TEST_CASE_FIXTURE(ReliefDocument, "a result that an edit has overtaken is dropped")
{
    add(1);
    // Changes the components without asking for a new run, which leaves the first run's result out
    // of date when it arrives.
    add(2, Rebuild::Later);
    waitUntilRunEnds();
    CHECK(installed == 0);
    CHECK(doc->isCompositeBusy());
}

TEST_CASE_FIXTURE(ReliefDocument, "a failed rebuild is reported, and the next one recovers")
{
    for (const int stillShort : {0, 1}) {
        CAPTURE(stillShort);
        const auto unmergeable = std::make_shared<Unmergeable>();
        unmergeable->stillShort = stillShort;
        doc->addComponent(unmergeable, Rebuild::Now);
        waitUntilRunEnds();
        // The counter runs on across both passes, 1 after the first and 2 after the second, so a
        // failed run is reported once.
        CHECK(failures == stillShort + 1);
        CHECK(doc->isCompositeBusy());
        doc->clearComponents();
        CHECK(waitForComposite(*doc));
    }
}

TEST_CASE_FIXTURE(ReliefDocument, "dragging rows reorders the merge, rebuilds and needs saving")
{
    // With Equal the component merged last sets the height, so the height in the middle tells
    // which one ended up last.
    for (const double height : {10, 11, 12, 13, 14})
        add(height, Rebuild::Later, MergeType::Equal);
    const ComponentList before = doc->components();
    edits = 0;

    drag({1}, 2);
    CHECK(edits == 0);
    // Rows 1 and 3 land before row 4 in list order, although they were picked as 3 and 1.
    drag({3, 1}, 4);
    CHECK(doc->components() == ComponentList{before[0], before[2], before[1], before[3], before[4]});
    // Target -1 appends: 10, 12, 11, 13, 14 becomes 10, 11, 13, 14, 12.
    drag({1}, -1);
    CHECK(edits == 2);
    doc->componentModel()->removeRow(0); // as a view does when its drag has ended in a move
    REQUIRE(doc->componentModel()->rowCount() == 5);
    REQUIRE(waitForComposite(*doc));
    CHECK(doc->heightAt(50, 50) == 12);

    before[2]->setEnabled(false);
    doc->onComponentsChanged();
    const QStandardItem* last = doc->componentModel()->item(4);
    CHECK(last->data(Qt::UserRole + 1).toString().toStdString() == before[2]->id());
    CHECK(last->font().strikeOut());
}
