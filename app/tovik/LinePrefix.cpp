/*
 * Takes the place of the stream's buffer and forwards each character to the old one. With no put
 * area set, every character written goes through overflow, where line starts are noticed.
 */
#include "app/tovik/LinePrefix.h"

namespace tovik {

LinePrefix::LinePrefix(std::ostream& stream, std::string prefix)
    : stream_(stream), target_(stream.rdbuf(this)), prefix_(std::move(prefix)) {}

LinePrefix::~LinePrefix() {
    stream_.rdbuf(target_);
}

LinePrefix::int_type LinePrefix::overflow(int_type character) {
    if (traits_type::eq_int_type(character, traits_type::eof())) {
        return traits_type::not_eof(character);
    }
    const std::lock_guard hold(lock_);
    // The prefix waits for a line's first character, so a final newline leaves none dangling.
    if (atLineStart_) {
        target_->sputn(prefix_.data(), static_cast<std::streamsize>(prefix_.size()));
    }
    const char written = traits_type::to_char_type(character);
    atLineStart_ = written == '\n';
    return target_->sputc(written);
}

int LinePrefix::sync() {
    return target_->pubsync();
}

}  // namespace tovik
