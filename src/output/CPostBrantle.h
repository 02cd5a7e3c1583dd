#pragma once

#include "output/ModalWord.h"
#include "output/PostProcessor.h"

/// The built-in post-processor, which writes the copy of the G-code that is sealed into every saved design.
class CPostBrantle : public PostProcessor {
public:
    void Begin() override;
    /// Stops the spindle and ends the program.
    virtual bool Finish();

    using PostProcessor::SetStock;
    void SetStock(const Point& min, const Point& max) override;
    void SetSourceFilename(const std::string& name) override;
    void SetHome(const Point& home) override;

    bool Open() override;
    void Retract() override;
    void Plunge(double z) override;
    void Rapid(const Point& to) override;
    void RapidXY(const Point& to) override;
    void RapidZ(double z) override;
    void Linear(const Point& to) override;
    bool ToolChange(std::shared_ptr<CTool> tool) override;
    using COutput::Comment;
    bool Comment(const char* text) override;

private:
    void resetWords();
    void writeStock();
    void writeToolBlock(const CTool& tool);
    void writeSpindle(int rpm);
    /// Lifts to just below the top of the machine's travel.
    void MoveToSafeZ();
    /// Crosses to `target` while still at the safe height, so that the descent is vertical and misses the clamps.
    void preposition(const Point& target, std::string_view reason);
    void rapidXY(const Point& to);
    void rapid(const Point& to);
    void linear(const Point& to);
    void writeFeed(const std::string& axes, double rate);
    void writeLine(std::string_view line);
    void writeComment(std::string_view text);
    std::string takeXY(const Point& to);
    std::string takeXYZ(const Point& to);
    std::string sizeText(double millimetres) const;
    std::string sizesText(const Point& sizes, std::string_view suffix = {}) const;
    double outputUnit() const;

    Point stockMin;
    Point stockMax;
    std::string sourceFilename;
    int lastToolNumber = -1;
    bool atSafeHeight = false;
    bool spindleOn = false;
    ModalWord wordX, wordY, wordZ, wordF, wordG;
};

/// A built-in post that takes millimetres and writes `outputUnits`, a unit code of kr::Dimension.
std::shared_ptr<CPostBrantle> makeBuiltinPost(int outputUnits);
