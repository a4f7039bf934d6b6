#pragma once

namespace meta::chapters {

// Where the chapter set in use came from.
enum class ChapterSetConfigSource { Invalid = 0, Remote = 1, Cached = 2, BuiltIn = 3 };

}  // namespace meta::chapters
