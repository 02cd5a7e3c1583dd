#pragma once

#include "cam2d/CMachineOp2d.h"
#include "geometry/CPolyline2d.h"

/// Fills closed contours with a hand-carved look: rows of short scoops of random length and depth.
/// The same settings and contours always give the same strokes.
class TextureOp : public CMachineOp2d {
public:
    /// Depths are positive distances below the top of the stock.
    void SetMinDepth(double depth) { minDepth = depth; }
    void SetMaxDepth(double depth) { maxDepth = depth; }
    void SetStartDepth(double depth) { startDepth = depth; }
    void SetMinLength(double length) { minLength = length; }
    void SetMaxLength(double length) { maxLength = length; }
    /// Overlaps are fractions of a stroke's length.
    void SetMinOverlap(double fraction) { minOverlap = fraction; }
    void SetMaxOverlap(double fraction) { maxOverlap = fraction; }
    void SetStepover(double spacing) { stepover = spacing; }
    /// Up to this fraction of the stepover is added to each row's spacing.
    void SetStepoverVariation(double fraction) { stepoverVariation = fraction; }
    /// The direction of the rows, counter-clockwise from the X axis.
    void SetAngle(double degrees) { angle = degrees; }

    double GetMinDepth() const { return minDepth; }
    double GetMaxDepth() const { return maxDepth; }
    double GetStartDepth() const { return startDepth; }
    double GetMinLength() const { return minLength; }
    double GetMaxLength() const { return maxLength; }
    double GetMinOverlap() const { return minOverlap; }
    double GetMaxOverlap() const { return maxOverlap; }
    double GetStepover() const { return stepover; }
    double GetStepoverVariation() const { return stepoverVariation; }
    double GetAngle() const { return angle; }

    void AddContour(const CPolyline2d& closedContour) { contours.push_back(closedContour); }
    void ClearContours() { contours.clear(); }

    /// False only for a stepover variation of -2 or less, with which the rows would never advance.
    /// A cancellation shows on the progress.
    bool Calculate(const std::shared_ptr<kr::progress>& progress) override;
    bool Output(const Point& origin, double clearance, COutput& output,
                const std::shared_ptr<kr::progress>& progress) override;

    std::wstring GetName() const override { return L"Texture Op"; }
    const char* GetTypeKey() const override { return "texture2d"; }
    void Reset() override { strokes.clear(); }
    /// The strokes; z is 0 at their ends and negative between, measured from the start depth.
    const std::vector<CPolyline>& GetPaths() const override { return strokes; }

private:
    void NormalizeSettings();
    std::vector<CPolyline> GenerateStrokes(kr::progress& progress) const;
    std::vector<CPolyline> FillRows(const std::vector<CPolyline>& outlines, kr::progress& progress) const;

    double minDepth = 0.0;
    double maxDepth = 2.0;
    double startDepth = 0.0;
    double minLength = 15.0;
    double maxLength = 30.0;
    double maxOverlap = 0.3;
    double minOverlap = 0.5;
    double stepover = 3.0;
    double stepoverVariation = 0.5;
    double angle = 20.0;
    unsigned seed = 5489;

    std::vector<CPolyline2d> contours;
    std::vector<CPolyline> strokes;
};
