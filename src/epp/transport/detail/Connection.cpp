/*
 * Builds a connection in order, first TCP over IPv4 and then, if wanted, TLS with a verified peer,
 * and afterwards passes whole messages to EppMessageUtil. Each step returns null or a string
 * literal that names the failure. A step that fails undoes nothing itself: the half-built state
 * stays in the members, and the destructor takes down whatever exists, TLS before the socket.
 */
#include "epp/transport/detail/Connection.hpp"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netdb.h>
#include <netinet/tcp.h>
#include <openssl/err.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <optional>

#include "epp/transport/EppMessageUtil.hpp"
#include "epp/transport/detail/Waiting.hpp"

namespace epp {
namespace {

// 60 attempts of 1000 ms add up to 60 seconds, which start after the blocking connect has used up
// its own limit. With a timeout of 10, connecting can therefore take about 70 seconds.
constexpr int CONNECT_ATTEMPTS = 60;
constexpr int CONNECT_ATTEMPT_MS = 1000;
constexpr int HANDSHAKE_RETRY_MS = 50;

std::optional<sockaddr_in> lookUp(const std::string& host) {
  addrinfo hints{};
  hints.ai_family = AF_INET;
  hints.ai_socktype = SOCK_STREAM;
  addrinfo* found = nullptr;
  if (getaddrinfo(host.c_str(), nullptr, &hints, &found) != 0) return std::nullopt;
  sockaddr_in first{};
  // The AF_INET hint makes this a sockaddr_in. Only the first address found is used, and it must
  // be copied before the list is freed; open fills in the port.
  std::memcpy(&first, found->ai_addr, sizeof first);
  freeaddrinfo(found);
  return first;
}

}  // namespace

Connection::~Connection() {
  // The closing alert is written to the socket, so this must come before close. One call sends
  // ours and does not wait for the peer's.
  if (tls_) {
    const SigpipeGuard guard;
    SSL_shutdown(tls_.get());
  }
  // Leaves nothing of a failure for the thread's next use of OpenSSL to trip over.
  if (context_) ERR_clear_error();
  if (socket_ >= 0) {
    shutdown(socket_, SHUT_RDWR);
    // The SSL object is freed after this body, but SSL_set_fd leaves the descriptor to its owner,
    // so it is not closed twice.
    close(socket_);
  }
}

const char* Connection::open(const std::string& host, int port, int timeout) {
  std::optional<sockaddr_in> address = lookUp(host);
  if (!address) return "Cannot find host: gethostbyname()";

  socket_ = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (socket_ < 0) return "Cannot get socket: socket()";

  // Set before connecting, because SO_SNDTIMEO also bounds a blocking connect. SocketWait later
  // reads the limit back from the socket, where 0 means none.
  if (timeout > 0) {
    const timeval limit{timeout, 0};
    setsockopt(socket_, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
    setsockopt(socket_, SOL_SOCKET, SO_SNDTIMEO, &limit, sizeof limit);
  }
  // A long message follows its header in a second write, which must not wait for an
  // acknowledgement.
  const int on = 1;
  setsockopt(socket_, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);

  address->sin_port = htons(static_cast<std::uint16_t>(port));
  // The cast above wraps, so 65537 would become port 1; the range is tested on the original number
  // before anything is contacted.
  if (port < 1 || port > 65535 || !connectTo(*address))
    return "Cannot connect to the server: connect()";
  return nullptr;
}

bool Connection::connectTo(const sockaddr_in& address) {
  if (connect(socket_, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0)
    return true;
  // A blocking connect that runs into SO_SNDTIMEO reports EINPROGRESS while the attempt goes on in
  // the kernel. Other errors are final.
  if (errno != EINPROGRESS) return false;

  const SocketWait wait(socket_, SO_SNDTIMEO);
  for (int attempt = 0; attempt < CONNECT_ATTEMPTS; ++attempt) {
    if (!wait.ready(POLLOUT, CONNECT_ATTEMPT_MS)) continue;
    // Writable only means that the attempt has ended; SO_ERROR tells whether it succeeded.
    int error = 0;
    socklen_t size = sizeof error;
    return getsockopt(socket_, SOL_SOCKET, SO_ERROR, &error, &size) == 0 && error == 0;
  }
  return false;
}

const char* Connection::startTls(const std::string& host, const TlsFiles& files) {
  // SSL_new takes over the context's settings, so the context must be complete first.
  if (const char* error = createContext(files)) return error;

  tls_.reset(SSL_new(context_.get()));
  if (!tls_) return "Cannot initialize OpenSSL: SSL_new()";

  // Made non-blocking only now, since connectTo relies on a blocking connect. It stays so from
  // here on.
  const int flags = fcntl(socket_, F_GETFL);
  if (flags < 0 || fcntl(socket_, F_SETFL, flags | O_NONBLOCK) < 0)
    return "Cannot set socket to non-blocking";

  // The expected peer must be set before the handshake, which is when the certificate is checked
  // against it.
  if (!expectPeer(host) || SSL_set_fd(tls_.get(), socket_) != 1 || !handshake()) {
    return "Cannot initialize OpenSSL: SSL_connect()";
  }
  return nullptr;
}

const char* Connection::createContext(const TlsFiles& files) {
  // Runs once per process, and the result is kept: after a failure, every later call finds no
  // context and returns the error below.
  static const bool tlsInit =
      OPENSSL_init_ssl(OPENSSL_INIT_LOAD_SSL_STRINGS | OPENSSL_INIT_LOAD_CRYPTO_STRINGS, nullptr) ==
      1;
  if (tlsInit) context_.reset(SSL_CTX_new(TLS_client_method()));
  SSL_CTX* context = context_.get();
  // A stricter minimum from the system's configuration stays.
  if (!context || (SSL_CTX_get_min_proto_version(context) < TLS1_2_VERSION &&
                   SSL_CTX_set_min_proto_version(context, TLS1_2_VERSION) != 1)) {
    return "Cannot initialize OpenSSL: SSL_CTX_new()";
  }

  // The names bind by position to three members of one type, so reordering TlsFiles would swap the
  // files without a compile error.
  const auto& [key, certificate, anchors] = files;
  // Loaded before the key, so that OpenSSL can compare the two and reject a key that does not
  // belong to the certificate.
  if (certificate &&
      SSL_CTX_use_certificate_file(context, certificate->path.c_str(), certificate->type) != 1) {
    return "Cannot load public key file";
  }
  if (key && SSL_CTX_use_PrivateKey_file(context, key->path.c_str(), key->type) != 1) {
    return "Cannot load private key file";
  }
  if (anchors && SSL_CTX_load_verify_locations(context, anchors->path.c_str(), nullptr) != 1) {
    return "Cannot load remote public key file";
  }
  if (SSL_CTX_set_default_verify_paths(context) != 1)
    return "SSL_CTX_set_default_verify_paths failed";
  // A client context does not verify by default, and the handshake would then succeed whatever the
  // certificate.
  SSL_CTX_set_verify(context, SSL_VERIFY_PEER, nullptr);
  return nullptr;
}

// Has the certificate checked against the address or name. Only a name may be sent as SNI.
bool Connection::expectPeer(const std::string& host) {
  in_addr address{};
  if (inet_pton(AF_INET, host.c_str(), &address) == 1) {
    return X509_VERIFY_PARAM_set1_ip_asc(SSL_get0_param(tls_.get()), host.c_str()) == 1;
  }
  return SSL_set1_host(tls_.get(), host.c_str()) == 1 &&
         SSL_set_tlsext_host_name(tls_.get(), host.c_str()) == 1;
}

bool Connection::handshake() {
  const SigpipeGuard guard;
  // The clock is not restarted in the loop, so the limit covers the handshake as a whole.
  const SocketWait wait(socket_, SO_RCVTIMEO);
  while (!wait.overdue()) {
    // SSL_get_error also looks at the thread's error queue, where an old entry would make a mere
    // wait look like a failure.
    ERR_clear_error();
    const int result = SSL_connect(tls_.get());
    // Without a certificate, as under an anonymous cipher, nothing has been verified.
    if (result == 1) return SSL_get_peer_cert_chain(tls_.get()) != nullptr;
    const short event = eventWantedBy(SSL_get_error(tls_.get(), result));
    if (!event) return false;
    // The result does not matter, as the loop tries again either way. A silent server and a limit
    // of 5 seconds give about 100 slices of 50 ms; without a limit the loop goes on.
    wait.ready(event, HANDSHAKE_RETRY_MS);
  }
  return false;
}

char* Connection::receive(int* length) {
  // Once TLS is started, messages must go through it, since using the socket directly would bypass
  // the encryption.
  return tls_ ? EppMessageUtil::getEppPayload(tls_.get(), length)
              : EppMessageUtil::getEppPayload(socket_, length);
}

char* Connection::exchange(const DOMString& xml, int* length) {
  return tls_ ? EppMessageUtil::send(tls_.get(), xml, length)
              : EppMessageUtil::send(socket_, xml, length);
}

}  // namespace epp
