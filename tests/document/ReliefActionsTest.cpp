/*
 * Removes the first of two overlapping relief slabs through the undo history and checks that undo
 * restores the component list and the composed height.
 */
#include "document/ReliefActions.h"

#include "document/CADDoc.h"
#include "support/model/Reliefs.h"

#include <doctest/doctest.h>

TEST_CASE("undoing the removal of a relief component puts it back in its place")
{
    CADDoc doc;
    vlArtDoc& model = *doc.artDoc();
    const art::ComponentList both{reliefs::slab(model, shapes::square({10, 10}, 8), 2),
                                  reliefs::slab(model, shapes::square({10, 10}, 8), 5)};
    model.setComponents(both, vlArtDoc::Rebuild::Later);

    doc.pushUndo(removeComponentAction(&doc, QString::fromStdString(both[0]->id()), vlArtDoc::Rebuild::Now));
    REQUIRE(reliefs::waitForComposite(model));
    // Overlapping slabs add up: 5 is left alone here, and undo gives 2 + 5 = 7.
    CHECK(model.heightAt(10, 10) == 5);

    doc.undo();
    REQUIRE(reliefs::waitForComposite(model));
    CHECK(model.components() == both);
    CHECK(model.heightAt(10, 10) == 7);
}
