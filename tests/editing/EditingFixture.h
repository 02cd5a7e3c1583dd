#pragma once

#include "document/CADDoc.h"
#include "support/Shapes.h"
#include "support/model/Vectors.h"

#include <doctest/doctest.h>

#include <numbers>

using doctest::Approx;
using std::numbers::pi;
using namespace vectors;

/// A new document to edit.
struct EditingFixture {
    /// Adds and selects the elements, without an undo step.
    ElementList select(const ElementList& elements)
    {
        doc.addElements(elements);
        doc.setSelection(elements);
        return elements;
    }

    ElementGeometryPtr shape(int index) const { return doc.elements().at(index)->geometry(); }

    CADDoc doc;
};
