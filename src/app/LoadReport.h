#pragma once

class VelmoraWindow;

namespace DocLoaders {
struct LoadResult;
}

/// Shows the warnings of a load that succeeded and takes its follow-up: the notes, the offer to trace, or the warning
/// about text. False, without a word, for a load that failed: only the caller knows what to call that.
bool showLoadResult(VelmoraWindow* window, const DocLoaders::LoadResult& result);
