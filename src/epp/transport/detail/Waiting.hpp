#pragma once

#include <poll.h>
#include <signal.h>

#include <chrono>

namespace epp {

/// Waits for a non-blocking socket in short slices, so that the caller can look at its quit flag in
/// between. A slice ends early when the socket is ready.
class SocketWait {
 public:
  /// `limitOption` is SO_RCVTIMEO or SO_SNDTIMEO: the socket's own time limit bounds the wait.
  SocketWait(int socket, int limitOption) : socket_(socket), limitOption_(limitOption) {}

  /// True when it is worth trying the socket again.
  bool ready(short events, int sliceMs) const;

  /// True once the time limit, if there is one, has passed since construction or restart.
  bool overdue() const;
  void restart() { start_ = std::chrono::steady_clock::now(); }

 private:
  int socket_;
  int limitOption_;
  std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

/// The poll event that a result of SSL_get_error asks to wait for; 0 when it is a failure.
short eventWantedBy(int sslError);

/// Keeps SIGPIPE from the calling thread for its lifetime, without touching the process's handlers.
/// Every OpenSSL call on a connection needs one, since even a read may write.
class SigpipeGuard {
 public:
  SigpipeGuard();
  SigpipeGuard(const SigpipeGuard&) = delete;
  SigpipeGuard& operator=(const SigpipeGuard&) = delete;
  ~SigpipeGuard();

 private:
  sigset_t sigpipe_;
  bool wasBlocked_;
  bool wasPending_;
};

}  // namespace epp
