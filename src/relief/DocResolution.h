#pragma once

namespace art {

/// The resolution preset of the composite relief, named by its number of cells. Stored in files.
enum class DocResolution : int {
    OneMillion = 0,
    TwoMillion = 1,
    FourMillion = 2,
    TwentyMillion = 3,
    FiftyMillion = 4,
};

} // namespace art
