// The names the kept pictures get: the date and time of the save, "2027-01-03 10-45-12.png", and
// "2027-01-03 10-45-12 2.png", " 3", ... for more pictures of the same second, so that no later picture
// replaces an earlier one and a file manager lists them in the order they were made.
#pragma once

#include <ctime>
#include <filesystem>
#include <functional>
#include <string>

namespace kapu {

// The name for the local time, the `number`-th picture of that second (1: no number).
std::string KeptPictureName(const std::tm& local, int number = 1);

// The first of those names for which `taken` says no.
std::string FreeKeptPictureName(const std::tm& local, const std::function<bool(const std::string& name)>& taken);

// Whether a file name is one of these names with a temporary's suffix (NAME.png.XXXXXX): what a keep
// that could not finish may leave where the system has no unnamed files.
bool IsKeptPictureTemporary(const std::filesystem::path& name);

}  // namespace kapu
