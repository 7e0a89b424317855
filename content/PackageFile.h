#pragma once
// An add-on package is a file whose name ends in this extension, in either
// letter case: the game lists such files, the maker proposes and opens them.
namespace content {

inline constexpr const char* kPackageExtension = "ZUDA";

} // namespace content
