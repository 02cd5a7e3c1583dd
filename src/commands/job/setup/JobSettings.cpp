/*
 * Carries a job's values between a document and a JobSettings. jobSettingsOf reads the document
 * and reduces its zero point to the nearest codes, while also keeping the exact point.
 * applyJobSetup goes the other way: it sizes the document first, works out the zero from that
 * size, sets the rest, and finally copies the outcome into the application's defaults for new
 * designs.
 */
#include "commands/job/setup/JobSettings.h"

#include "app/VelmoraApp.h"
#include "document/CADDoc.h"
#include "relief/vlArtDoc.h"

namespace {

// Splits the stock into thirds. On a 300 by 300 stock, x = 150 gives Center whatever y is; with x
// = 0, y = 250 gives TopLeft, y = 100 gives CenterLeft and y = 99 gives LowerLeft.
ZeroXY nearestZeroXY(const QPointF& zero, double width, double height)
{
    if (zero.x() > width / 3.0)
        return ZeroXY::Center;
    if (zero.y() > 2.0 * height / 3.0)
        return ZeroXY::TopLeft;
    return zero.y() >= height / 3.0 ? ZeroXY::CenterLeft : ZeroXY::LowerLeft;
}

/// The stock's size is the document's, which may be more than was asked for.
Point zeroFromCodes(const JobSettings& values, const CADDoc* doc)
{
    // The thickness comes from the values because applyJobSetup sets the document's own thickness
    // only after the zero. A bottom zero on 19.05 mm stock gives z = -19.05, and jobSettingsOf
    // reads a negative z back as Bottom.
    const double z = values.zeroZ == ZeroZ::Bottom ? -values.thickness : 0.0;
    switch (values.zeroXY) {
    case ZeroXY::CenterLeft:
        return {0.0, doc->height() / 2.0, z};
    case ZeroXY::TopLeft:
        return {0.0, doc->height(), z};
    case ZeroXY::Center:
        return {doc->width() / 2.0, doc->height() / 2.0, z};
    case ZeroXY::LowerLeft:
        break;
    }
    return {0.0, 0.0, z};
}

void rememberForNewDesigns(VelmoraApp* app, const CADDoc* doc, int modelResolution)
{
    app->setLastFileMM(doc->displayMM());
    app->setLastWidth(doc->width());
    app->setLastHeight(doc->height());
    app->setLastThickness(doc->thickness());
    app->setLastModelResolution(modelResolution);
    app->setLastZero(doc->programZero());
    app->setLastZeroZ(doc->zeroZ());
    app->setLastMachine(doc->machine());
    app->setLastMaterial(doc->material());
    app->setRetractHeight(doc->retract());
}

} // namespace

// Because the exact zero is filled in, passing the result to applyJobSetup restores even a point
// that no code describes, such as (10, 20).
JobSettings jobSettingsOf(const CADDoc* doc)
{
    const QPointF zero = doc->programZero();
    return {
        .width = doc->width(),
        .height = doc->height(),
        .thickness = doc->thickness(),
        .retractHeight = doc->retract(),
        .modelResolution = static_cast<int>(doc->artDoc()->resolution()),
        .zeroXY = nearestZeroXY(zero, doc->width(), doc->height()),
        .zeroZ = doc->zeroZ() < 0.0 ? ZeroZ::Bottom : ZeroZ::Top,
        .exactZero = Point(zero.x(), zero.y(), doc->zeroZ()),
        .material = doc->material(),
        .machine = doc->machine(),
        .displayMM = doc->displayMM(),
        .tiling = doc->tileSettings(),
    };
}

void applyJobSetup(VelmoraApp* app, CADDoc* doc, const JobSettings& values)
{
    doc->setDocumentSize(values.width, values.height, values.modelResolution);
    doc->setTileSettings(values.tiling);

    // The size must be set before this, since zeroFromCodes measures the document. An exact zero
    // wins over both codes.
    const Point zero = values.exactZero.value_or(zeroFromCodes(values, doc));
    doc->setZeroZ(zero.z);
    doc->setProgramZero(zero.x, zero.y);

    doc->setMachine(values.machine);
    doc->setMaterial(values.material);
    doc->setThickness(values.thickness);
    doc->setRetract(values.retractHeight);
    doc->setDisplayMM(values.displayMM);
    rememberForNewDesigns(app, doc, values.modelResolution);
}
