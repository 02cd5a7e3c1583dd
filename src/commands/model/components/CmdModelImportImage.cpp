/*
 * Turns a picture into a relief component bounded by the selected closed vectors, or edits such a
 * component. The picture comes from the command's parameter or, failing that, from a file dialog;
 * createComponent() then gives the shape its outlines and a scale that covers the selection. In
 * editing, each apply writes the pane's import parameters to the shape.
 */
#include "app/VelmoraApp.h"
#include "app/VelmoraWindow.h"
#include "commands/framework/CadCommandUtils.h"
#include "commands/model/ModelPreview.h"
#include "commands/model/components/ComponentCommand.h"
#include "commands/model/panes/ModelImportPane.h"
#include "document/CADDoc.h"
#include "relief/vlArtDoc.h"

#include <QFileDialog>

namespace {

constexpr int LargestImageSide = 2000;

/// Null when cancelled or unreadable.
QImage openHeightmapImage(QWidget* parent)
{
    VelmoraApp* app = VelmoraApp::instance();
    const QString path = QFileDialog::getOpenFileName(
        parent, QObject::tr("Open File"), app->lastImageFolder(),
        QObject::tr("Image files (*.png *jpg *bmp *tiff);;JPG Files (*.jpg *jpeg);;PNG files (*.png);;"
                    "BMP files (*.bmp);;TIFF files (*.tiff)"));
    QImage image = path.isEmpty() ? QImage() : QImage(path);
    if (image.isNull())
        return image;

    app->setLastImageFolder(path);
    // Both sides end up at most 2000, with the proportions kept. The height is tested after the
    // width has been cut: 3000 by 6000 becomes 2000 by 4000, then 1000 by 2000.
    if (image.width() > LargestImageSide)
        image = image.scaledToWidth(LargestImageSide);
    if (image.height() > LargestImageSide)
        image = image.scaledToHeight(LargestImageSide);
    return image;
}

/// Makes or edits a component whose heights are the grey levels of a picture, inside the selected closed vectors.
class CmdModelImportImage : public ComponentCommand {
public:
    CmdModelImportImage()
        : ComponentCommand({.steps = HeightmapSteps,
                            .recordEdit = RecordEdit::Always,
                            .listedAtOnce = true,
                            .acceptsPosition = true})
    {
    }

    std::vector<std::string> commandNames() const override { return {"TextureModel"}; }

private:
    Result doRunCommand(VelmoraWindow* window, CADDoc* doc, const CadCommandContext& context) override
    {
        // Set afresh on each run, so a picture left from an earlier one can't slip in.
        m_givenImage =
            context.parameters.isEmpty() ? QImage() : CadCommandUtils::imageFromParameter(context.parameters.first());
        // A parameter that is a picture has been used up here, so the base class gets the name
        // alone; any other parameter goes through to it.
        return ComponentCommand::doRunCommand(window, doc,
                                              m_givenImage.isNull() ? context : CadCommandContext{context.name});
    }

    Result createComponent(art::ComponentPtr& component) override
    {
        // Taken out of the member, so that it isn't kept after this call, even when an error
        // returns early.
        QImage image = std::exchange(m_givenImage, {});
        std::vector<CPolyline2d> outlines;
        CadCommandUtils::selectedClosedPolylines(doc(), outlines);
        // Checked before the file dialog, so that nobody picks a file in vain.
        if (outlines.empty())
            return Result::error(tr("No vectors selected"));
        if (image.isNull())
            image = openHeightmapImage(window());
        if (image.isNull())
            return Result::error(tr("Image file could not be loaded."));

        const auto shape = std::make_shared<HeightmapShape>();
        shape->setImage(image);
        shape->setOutlines(std::move(outlines));
        shape->setImportParameters({.xyScale = coveringScale(image)});
        component = shape;
        return Result::done();
    }

    /// The scale at which the picture just covers the selection.
    double coveringScale(const QImage& image) const
    {
        // The greater ratio covers the area both ways; the smaller would leave a strip bare. For
        // an area of 200 by 100, a picture of 400 by 400 and a sample size of 0.5, this is
        // max(0.5, 0.25) / 0.5 = 1 sample per pixel.
        const QRectF area = selectionRectOr(doc(), stockRect(doc()));
        return std::max(area.width() / image.width(), area.height() / image.height()) /
               doc()->artDoc()->composite().grid().sampleSize;
    }

    QString refusalOf(const art::Component& component) const override
    {
        // An empty text means that the component is accepted.
        return dynamic_cast<const HeightmapShape*>(&component) ? QString() : tr("Component is not a heightmap");
    }

    void editInPane() override
    {
        auto& shape = working<HeightmapShape>();
        auto* pane = new ModelImportPane(window(), shape);
        connect(pane, &ComponentPane::show3d, this, [this](bool show) { showModel(window(), show); });
        runPane(pane, FirstApply::AtOnce, [&] { shape.setImportParameters(pane->importParameters()); });
    }

    QImage m_givenImage;
};

const RegisterCommand<CmdModelImportImage> registration;

} // namespace
