#pragma once

#include <openssl/ossl_typ.h>

#include "epp/xml/DOMString.hpp"

namespace epp {

/// Moves one message at a time over a connected socket or an established TLS connection. Most
/// callers want EppSessionTcp instead.
///
/// On the wire a message is its UTF-8 text behind a 4-byte big-endian length that counts itself.
/// Nothing past the end of a message is ever read, and no call raises SIGPIPE. The socket's
/// SO_RCVTIMEO and SO_SNDTIMEO bound every stall, under TLS too. After a failure the connection is
/// out of step and must be closed. One connection serves one thread at a time.
class EppMessageUtil {
 public:
  /// Whether the length is written, and whether it is expected. Without it, a message ends with the
  /// end tag of <epp>. Both are process-wide and unguarded: set them before any session is open.
  static bool writeMessageSize;
  static bool fetchMessageSize;

  EppMessageUtil() = delete;

  /// Writes one message. Returns null on success, else an error text that is never freed.
  [[nodiscard]] static const char* putEppPayload(int socket, const DOMString& xml);
  [[nodiscard]] static const char* putEppPayload(SSL* tls, const DOMString& xml);

  /// Reads one message, from its first "<" on, into a NUL-terminated buffer that the caller frees
  /// with delete[]; null only when memory has run out. A `*length` of 0 or less means failure, and
  /// the buffer then holds the reason. The reason is empty for a whole frame without any "<".
  ///
  /// `*quit` ends a TLS read that is waiting, and is set when the peer has closed the connection or
  /// TLS has failed. A `maxSize` above 0 is rounded up to a multiple of 8192; a message of that
  /// size or more fails with minus that size as its length.
  [[nodiscard]] static char* getEppPayload(int socket, int* length, bool* quit = nullptr,
                                           int maxSize = 0);
  [[nodiscard]] static char* getEppPayload(SSL* tls, int* length, bool* quit = nullptr,
                                           int maxSize = 0);

  /// Reads a header and returns the length of the text that it announces. A result of 0 or less is
  /// a failure, whose reason is written into `buffer`.
  static int getEppPayloadSize(int socket, bool* quit, char* buffer, unsigned int size);
  static int getEppPayloadSize(SSL* tls, bool* quit, char* buffer, unsigned int size);

  /// Writes `xml` and reads the reply. The result is that of getEppPayload, for a failed write too:
  /// the caller frees it with delete[].
  [[nodiscard]] static char* send(int socket, const DOMString& xml, int* length);
  [[nodiscard]] static char* send(SSL* tls, const DOMString& xml, int* length);

  /// Waits for the socket to become readable: 1 if it has, 0 after `seconds`, -1 on failure.
  static int checkSocket(int socket, int seconds);
};

}  // namespace epp
