#pragma once

/// Whether what is read replaces the design, or is added to it as one undo step.
enum class LoadMode { Open, Insert };
