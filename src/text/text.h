// The one lookup every text a user sees passes through, in the manner of GNU gettext: the German
// source text in, the text of the user's language out. German is the source language; until a
// catalogue for another language is loaded the lookup gives back what it is given.
#pragma once
#include <initializer_list>
#include <string>
#include <string_view>

namespace holdeq {

// The text of `deutsch` in the user's language; the pointer stays valid for the whole run.
const char* _(const char* deutsch);

// Marks a text for the catalogue where it is only looked up later (tables of item texts).
constexpr const char* N_(const char* deutsch) { return deutsch; }

// `muster` with {0}, {1}, … replaced by the values in that order; a translation may reorder them.
// "{{" stands for a literal "{".
std::string Einsetzen(std::string_view muster, std::initializer_list<std::string_view> werte);

}  // namespace holdeq
