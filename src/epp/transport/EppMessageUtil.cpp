/*
 * Sends and receives EPP messages over a plain socket or a TLS connection. Each public function
 * wraps its handle in a SocketStream or TlsStream, and the templates do the rest once for both:
 * writeMessage puts a four-byte length before the payload, readHeader decodes it, and readMessage
 * collects the body. Failures travel as an Outcome with a count of zero or less and a text, which
 * the outer functions turn into a buffer for the caller. Two static switches turn the length
 * header off, and reading then stops at the closing epp tag.
 */
#include "epp/transport/EppMessageUtil.hpp"

#include <openssl/err.h>
#include <openssl/ssl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <new>
#include <string>
#include <string_view>
#include <utility>

#include "epp/core/EppUtil.hpp"
#include "epp/transport/detail/Waiting.hpp"

namespace epp {
namespace {

constexpr int HEADER_SIZE = 4;
constexpr int BLOCK_SIZE = 8192;
constexpr int MAX_LENGTH = std::numeric_limits<int>::max();
// The longest single wait in a TLS call before the quit flag or the time limit is looked at again.
constexpr int RETRY_MS = 100;
constexpr int CLOSED_WAIT_MS = 1000;

// The failure results of getEppPayloadSize.
constexpr int RECV_FAILED = -1;
constexpr int QUIT = -2;
constexpr int TLS_FAILED = -4;
constexpr int TOO_LARGE = -5;
constexpr int CLOSED = -6;

// A count of bytes, or else a failure's code and text.
struct Outcome {
  int count;
  std::string text = {};
};

// Tells failure which function to name in the text; the codes don't depend on it.
enum class Step { Header, Body };

Outcome failure(Step step, int code, const std::string& reason) {
  const std::string function = step == Step::Header ? "getEppPayloadSize()" : "getEppPayload()";
  return {code, "Error in EppMessageUtil::" + function + " " + reason};
}

// The caller's flag, which may be absent, and which another thread may set during a read.
class QuitFlag {
 public:
  explicit QuitFlag(bool* flag) : flag_(flag) {}

  // atomic_ref gives atomic access to the caller's ordinary bool, so other threads must also use
  // atomic access while a read runs.
  bool isSet() const { return flag_ && std::atomic_ref(*flag_).load(); }
  void set() {
    if (flag_) std::atomic_ref(*flag_).store(true);
  }

 private:
  bool* flag_;
};

// SocketStream and TlsStream are all that differs between the two forms of each operation.
class SocketStream {
 public:
  explicit SocketStream(int socket, bool* quit = nullptr) : socket_(socket), quit_(quit) {}

  bool write(std::string_view bytes) {
    // A partial send counts as a failure, as nothing here sends the remainder. MSG_NOSIGNAL turns
    // a broken connection into an error instead of a SIGPIPE that could end the process.
    return ::send(socket_, bytes.data(), bytes.size(), MSG_NOSIGNAL) == std::ssize(bytes);
  }

  // Reads at least one byte and at most `size`.
  Outcome read(char* buffer, int size, Step step) {
    const ssize_t count = ::read(socket_, buffer, static_cast<std::size_t>(size));
    if (count > 0) return {static_cast<int>(count)};
    if (count < 0) {
      return failure(step, RECV_FAILED,
                     step == Step::Header ? "recv error=" + std::to_string(errno) : "read()");
    }
    // End of stream. The pause gives another thread time to set the flag, so that a deliberate
    // stop is reported as QUIT and not as CLOSED.
    EppUtil::msSleep(CLOSED_WAIT_MS);
    if (quit_.isSet()) return failure(step, QUIT, "timeout/quit");
    quit_.set();
    return failure(step, CLOSED, "connection closed");
  }

 private:
  int socket_;
  QuitFlag quit_;
};

class TlsStream {
 public:
  explicit TlsStream(SSL* tls, bool* quit = nullptr) : tls_(tls), quit_(quit) {}

  bool write(std::string_view bytes) {
    const int size = static_cast<int>(bytes.size());
    SocketWait wait(SSL_get_wfd(tls_), SO_SNDTIMEO);
    for (;;) {
      // SSL_get_error also looks at the thread's error queue, so an old entry would distort its
      // answer.
      ERR_clear_error();
      // A retry has to repeat the same buffer and size, as OpenSSL demands after an unfinished
      // write.
      const int count = SSL_write(tls_, bytes.data(), size);
      if (count == size) return true;
      // A TLS write may have to wait for incoming data, so the event needn't be writability.
      const short event = eventWantedBy(SSL_get_error(tls_, count));
      if (!event) return false;
      wait.restart();
      while (!wait.ready(event, RETRY_MS)) {
        if (wait.overdue()) return false;
      }
    }
  }

  Outcome read(char* buffer, int size, Step step) {
    const int socket = SSL_get_rfd(tls_);
    SocketWait wait(socket, SO_RCVTIMEO);
    // Bytes already inside the TLS layer don't make the socket readable, so polling first could
    // wait for data that has arrived. Zero means read at once.
    short event = SSL_has_pending(tls_) || socket < 0 ? 0 : POLLIN;
    while (!quit_.isSet()) {
      if (event && !wait.ready(event, RETRY_MS)) {
        // Running out of time leaves the loop and ends in the same QUIT result as a set flag.
        if (wait.overdue()) break;
        continue;
      }
      ERR_clear_error();
      const int count = SSL_read(tls_, buffer, size);
      if (count > 0) return {count};
      if (count == 0) return fail(step, CLOSED, "connection closed");

      // Saved at once, before another call can change errno.
      const int systemError = errno;
      const int tlsError = SSL_get_error(tls_, count);
      event = eventWantedBy(tlsError);
      if (!event) {
        return fail(step, TLS_FAILED,
                    "SSL_read error [rv=" + std::to_string(count) + ", ssl_err=" +
                        std::to_string(tlsError) + ", errno=" + std::to_string(systemError) + "]");
      }
      wait.restart();
    }
    return fail(step, QUIT, "timeout/quit");
  }

 private:
  // Every failed TLS read sets the caller's flag; the socket form sets it only when the connection
  // was closed.
  Outcome fail(Step step, int code, const std::string& reason) {
    quit_.set();
    return failure(step, code, reason);
  }

  SSL* tls_;
  QuitFlag quit_;
  // Kept for the stream's whole life, because SSL_read and SSL_write take no flag like
  // MSG_NOSIGNAL.
  SigpipeGuard guard_;
};

// Finds the end of a message that has no length: the end tag of <epp> or <epp:epp>.
class EndTagFinder {
 public:
  // To be asked after every byte, with all of the text so far.
  bool endsHere(std::string_view text) {
    // Inside a CDATA section, comment or processing instruction only its own end counts, so "<!--
    // </epp> -->" doesn't end the message.
    if (!closer_.empty()) {
      if (text.ends_with(closer_)) closer_ = {};
    } else if (text.ends_with("<![CDATA[")) {
      closer_ = "]]>";
    } else if (text.ends_with("<!--")) {
      closer_ = "-->";
    } else if (text.ends_with("<?")) {
      closer_ = "?>";
    } else if (text.ends_with('>')) {
      // XML allows white space before the bracket, so "</epp >" is cut to "</epp" and matches.
      text.remove_suffix(1);
      text = text.substr(0, text.find_last_not_of(" \t\r\n") + 1);
      return text.ends_with("</epp") || text.ends_with("</epp:epp");
    }
    return false;
  }

 private:
  // What ends the section that the text is in, where what looks like a tag is none.
  std::string_view closer_;
};

template <class Stream>
const char* writeMessage(Stream&& stream, const DOMString& xml) {
  constexpr const char* WRITE_ERROR = "Error in EppMessageUtil::putEppPayload() write error";
  try {
    const std::string payload = xml.utf8();
    // Keeps the total, header included, within an int, which the TLS write and the reading side
    // need.
    if (payload.size() > MAX_LENGTH - HEADER_SIZE) return WRITE_ERROR;
    if (!EppMessageUtil::writeMessageSize) return stream.write(payload) ? nullptr : WRITE_ERROR;

    const std::size_t total = payload.size() + HEADER_SIZE;
    std::string header;
    // Most significant byte first, and the header counts itself: a payload of 296 bytes gives 300,
    // sent as 0, 0, 1, 44.
    for (const int shift : {24, 16, 8, 0}) header += static_cast<char>(total >> shift);
    // Up to 8188 bytes of payload leave in one write with the header; beyond that, two writes
    // spare the joined copy.
    const bool written = total <= BLOCK_SIZE ? stream.write(header + payload)
                                             : stream.write(header) && stream.write(payload);
    return written ? nullptr : WRITE_ERROR;
  } catch (const std::bad_alloc&) {
    return "Error in EppMessageUtil::send() no memory";
  }
}

template <class Stream>
Outcome readHeader(Stream&& stream) {
  char header[HEADER_SIZE];
  // A read may deliver fewer than four bytes, so it repeats until the header is full.
  for (int filled = 0; filled < HEADER_SIZE;) {
    Outcome read = stream.read(header + filled, HEADER_SIZE - filled, Step::Header);
    if (read.count < 0) return read;
    filled += read.count;
  }
  std::int64_t total = 0;
  // The cast stops bytes of 128 and above from turning negative, and 64 bits hold even the largest
  // four-byte value.
  for (const char byte : header) total = total << 8 | static_cast<unsigned char>(byte);

  if (total > MAX_LENGTH) {
    return failure(Step::Header, TOO_LARGE,
                   "header announces " + std::to_string(total) + " bytes, which is too large");
  }
  const int length = static_cast<int>(total) - HEADER_SIZE;
  if (length > 0) return {length};
  return failure(Step::Header, length, "header announces 4 bytes or fewer, so no message");
}

// The size at which a message is refused: the maximum, rounded up to whole blocks.
int sizeLimit(int maxSize) {
  constexpr int MOST_BLOCKS = MAX_LENGTH / BLOCK_SIZE;
  // A maxSize of 8192 gives 8192 and 8193 gives 16384. Zero or less selects the highest limit, and
  // the cap keeps the product within an int.
  return BLOCK_SIZE *
         (maxSize > 0 ? std::min((maxSize - 1) / BLOCK_SIZE + 1, MOST_BLOCKS) : MOST_BLOCKS);
}

// The length and text that getEppPayload hands out.
template <class Stream>
Outcome readMessage(Stream& stream, int maxSize) {
  const bool framed = EppMessageUtil::fetchMessageSize;
  int unread = 0;
  if (framed) {
    const Outcome header = readHeader(stream);
    if (header.count <= 0) return {0, header.text};
    unread = header.count;
  }

  const int limit = sizeLimit(maxSize);
  EndTagFinder endTag;
  std::string text;
  for (;;) {
    char block[BLOCK_SIZE];
    const int room = limit - static_cast<int>(text.size());
    // Without a header one byte is read at a time, so nothing of the next message is taken. With
    // one, the read stops at the message's end or at the limit.
    const Outcome read =
        stream.read(block, framed ? std::min({unread, room, BLOCK_SIZE}) : 1, Step::Body);
    if (read.count < 0) return {0, read.text};

    const char* begin = block;
    const char* end = begin + read.count;
    // Drops whatever precedes the first '<'. Once text has begun, everything is kept.
    text.append(text.empty() ? std::find(begin, end, '<') : begin, end);
    const int length = static_cast<int>(text.size());
    // The negative count tells the caller which limit was hit. It also guarantees room for at
    // least one byte in the next round.
    if (length == limit) return {-limit, "EPP message payload size exceeds the maximum limit"};

    // Subtracts all bytes read, including those dropped before '<', because the header counted
    // them too.
    if (framed) unread -= read.count;
    if (framed ? unread == 0 : endTag.endsHere(text)) return {length, std::move(text)};
  }
}

char* handOut(std::string_view text, int count, int* length) {
  char* buffer = new (std::nothrow) char[text.size() + 1];
  // copy returns the number of bytes copied, which is where the terminator belongs.
  if (buffer) buffer[text.copy(buffer, text.size())] = '\0';
  if (length) *length = buffer ? count : 0;
  return buffer;
}

template <class Stream>
char* receive(Stream&& stream, int* length, int maxSize) {
  try {
    const Outcome message = readMessage(stream, maxSize);
    // If the buffer can't be allocated, the message is freed on leaving the block, which makes
    // room for the short error text below. Should that fail as well, the result is null and the
    // length 0.
    if (char* buffer = handOut(message.text, message.count, length)) return buffer;
  } catch (const std::bad_alloc&) {
    // Reported below, now that the partial message is freed.
  }
  return handOut("Error in EppMessageUtil::getEppPayload() no memory", 0, length);
}

template <class Stream>
char* exchange(Stream&& stream, const DOMString& xml, int* length) {
  // After a failed write no reply is awaited; the error text is returned with length 0.
  if (const char* error = writeMessage(stream, xml)) return handOut(error, 0, length);
  return receive(stream, length, 0);
}

int reportHeader(const Outcome& header, char* buffer, unsigned int size) {
  // The buffer is written only on failure, and snprintf cuts the text to fit.
  if (header.count <= 0 && buffer) std::snprintf(buffer, size, "%s", header.text.c_str());
  return header.count;
}

}  // namespace

// Shared by the whole process and read anew for each message without locking, so set both before
// other threads start to exchange messages.
bool EppMessageUtil::writeMessageSize = true;
bool EppMessageUtil::fetchMessageSize = true;

const char* EppMessageUtil::putEppPayload(int socket, const DOMString& xml) {
  return writeMessage(SocketStream(socket), xml);
}

const char* EppMessageUtil::putEppPayload(SSL* tls, const DOMString& xml) {
  return writeMessage(TlsStream(tls), xml);
}

char* EppMessageUtil::getEppPayload(int socket, int* length, bool* quit, int maxSize) {
  return receive(SocketStream(socket, quit), length, maxSize);
}

char* EppMessageUtil::getEppPayload(SSL* tls, int* length, bool* quit, int maxSize) {
  return receive(TlsStream(tls, quit), length, maxSize);
}

int EppMessageUtil::getEppPayloadSize(int socket, bool* quit, char* buffer, unsigned int size) {
  // Takes the header off the connection whatever fetchMessageSize says, so the next bytes to read
  // are the body.
  return reportHeader(readHeader(SocketStream(socket, quit)), buffer, size);
}

int EppMessageUtil::getEppPayloadSize(SSL* tls, bool* quit, char* buffer, unsigned int size) {
  return reportHeader(readHeader(TlsStream(tls, quit)), buffer, size);
}

char* EppMessageUtil::send(int socket, const DOMString& xml, int* length) {
  return exchange(SocketStream(socket), xml, length);
}

char* EppMessageUtil::send(SSL* tls, const DOMString& xml, int* length) {
  return exchange(TlsStream(tls), xml, length);
}

int EppMessageUtil::checkSocket(int socket, int seconds) {
  // poll ignores a negative descriptor and takes a negative timeout as endless, so both are
  // refused first.
  if (socket < 0 || seconds < 0) return -1;
  pollfd entry{socket, POLLIN | POLLPRI, 0};
  // The cap of 2147483 seconds keeps the conversion to milliseconds from overflowing.
  const int ready =
      poll(&entry, 1, std::min(seconds, std::numeric_limits<int>::max() / 1000) * 1000);
  // Urgent data or an invalid descriptor gives -1. Otherwise it is poll's own result: 1 when
  // ready, which includes a hang-up, 0 on timeout and -1 on error.
  return entry.revents & (POLLPRI | POLLNVAL) ? -1 : ready;
}

}  // namespace epp
