#include "epp/transport/detail/Waiting.hpp"

#include <openssl/ssl.h>
#include <sys/socket.h>
#include <sys/time.h>

namespace epp {

bool SocketWait::ready(short events, int sliceMs) const {
  pollfd entry{socket_, events, 0};
  // A TLS connection that has no socket can only be tried again after the whole slice.
  return poll(&entry, 1, sliceMs) > 0 || socket_ < 0;
}

bool SocketWait::overdue() const {
  timeval value{};
  socklen_t size = sizeof value;
  if (getsockopt(socket_, SOL_SOCKET, limitOption_, &value, &size) != 0) return false;
  const auto limit = std::chrono::seconds(value.tv_sec) + std::chrono::microseconds(value.tv_usec);
  return limit.count() > 0 && std::chrono::steady_clock::now() - start_ >= limit;
}

short eventWantedBy(int sslError) {
  if (sslError == SSL_ERROR_WANT_READ) return POLLIN;
  if (sslError == SSL_ERROR_WANT_WRITE) return POLLOUT;
  return 0;
}

SigpipeGuard::SigpipeGuard() {
  sigemptyset(&sigpipe_);
  sigaddset(&sigpipe_, SIGPIPE);
  sigset_t signals;
  pthread_sigmask(SIG_BLOCK, &sigpipe_, &signals);
  wasBlocked_ = sigismember(&signals, SIGPIPE) == 1;
  wasPending_ = wasBlocked_ && sigpending(&signals) == 0 && sigismember(&signals, SIGPIPE) == 1;
}

SigpipeGuard::~SigpipeGuard() {
  // Swallows the signal that we may have raised, but not one that the caller had waiting.
  const timespec noWait{};
  if (!wasPending_) sigtimedwait(&sigpipe_, nullptr, &noWait);
  if (!wasBlocked_) pthread_sigmask(SIG_UNBLOCK, &sigpipe_, nullptr);
}

}  // namespace epp
