/*
 * Turns a system error code into a phrase that tells a player why saving failed. Codes in a small
 * table get fixed wording, and the rest fall back to the system's own message inside a general
 * sentence.
 */
#include "platform/save_failure.hpp"

#include <cctype>
#include <cerrno>
#include <system_error>

namespace lv {
namespace {

struct Reason {
    int code;
    const char* words;
};

// The causes a player can do something about, in their words; anything else with the system's.
constexpr Reason kReasons[] = {
    {ENOSPC, "the disk is full"},
    {EDQUOT, "the disk quota is used up"},
    {EFBIG, "the system's file size limit is reached"},
    {EROFS, "the disk is read-only"},
    {EACCES, "the save folder may not be written to"},
    {EPERM, "the save folder may not be written to"},
    {ENOTDIR, "the save folder is not a folder"},
    {ELOOP, "the save folder's path loops back on itself"},
    {ENOENT, "the save folder is missing"},
    {ENAMETOOLONG, "the save folder's path is too long"},
    {EIO, "the disk could not be written"},
};

}  // namespace

std::string saveFailureReason(int errorCode) {
    for (const Reason& r : kReasons)
        if (r.code == errorCode) return r.words;
    std::string words = std::system_category().message(errorCode);
    // The message lands mid-sentence, so "Invalid argument" becomes "(invalid argument)". The cast
    // to unsigned char matters because tolower() is undefined for negative values other than EOF.
    if (!words.empty()) words[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(words[0])));
    return "the save folder cannot be written (" + words + ")";
}

}  // namespace lv
