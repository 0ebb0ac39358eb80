// Measures the library beside its floors, in one run, and prints the ratios.

#include <arpa/inet.h>
#include <benchmark/benchmark.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <epp/epp.hpp>
#include <fstream>
#include <map>
#include <xercesc/parsers/XercesDOMParser.hpp>

#include "support/StandInRegistry.hpp"

namespace epp::test {
namespace {

// Measures two things from main: how resident memory grows over 100,000 commands, then how long
// library operations take beside floors that do the same parsing and socket work by hand. Each
// client object owns its Server, whose registry greets it and then answers whatever it sends with
// INFO_REPLY. Benchmarks are registered through add, run their loops in parsing or sending, and
// report to Fastest, which keeps one time per name. The goals are only printed beside the ratios;
// no code compares them or changes the exit status.
constexpr int REPETITIONS = 60;

const std::string INFO_REPLY = domainInfoMessage("example.test");

// main has no handler for this exception, so a failed check ends the run instead of letting failed
// work count as fast work.
void require(bool ok, const char* what) {
  if (!ok) throw std::runtime_error(what);
}

EppCommandInfoDomain infoCommand() { return EppCommandInfoDomain("example.test", "bench-1"); }

std::string checkReply(std::int64_t names) {
  std::string entries;
  for (std::int64_t i = 0; i < names; ++i) {
    entries += "<domain:cd><domain:name avail='1'>name-" + std::to_string(i) +
               ".test</domain:name></domain:cd>";
  }
  return resultMessage(1000, "<resData><domain:chkData>" + entries + "</domain:chkData></resData>");
}

// The floor for readReply. It also builds its parser anew on each call, so both sides pay for
// construction, but it reads nothing from the tree.
void bareParse(const std::string& text) {
  xercesc::XercesDOMParser parser;
  parser.parse(
      MemBufInputSource(reinterpret_cast<const XMLByte*>(text.data()), text.size(), "epp"));
  // No error handler is installed, so the count is the only sign that the text was malformed.
  require(parser.getErrorCount() == 0, "the bare parse failed");
}

void readReply(const std::string& text) {
  const EppParser parser(text.data(), static_cast<int>(text.size()));
  const std::unique_ptr<EppResponse> response(EppResponse::fromXML(parser.getRootNode()));
  require(response && response->getResponseData(), "the reply was not read");
}

// A registry that gives the same reply to everything, for one client.
struct Server {
  // `files` must stay declared before `registry`: members are built in that order, and the
  // registry is given its address. The certificates are made even without TLS, because
  // LibraryClient asks for their paths in both cases.
  explicit Server(bool tls) : registry(script, tls ? &files : nullptr) {}

  static void script(Peer& client) {
    client.send(greetingMessage());
    // Framed once, outside the loop, so that the server's share of each timed exchange stays
    // small.
    const std::string reply = Peer::frame(INFO_REPLY);
    while (client.receive()) client.sendRaw(reply);
  }

  Certificates files;
  StandInRegistry registry;
};

class LibraryClient {
 public:
  explicit LibraryClient(bool tls) : server_(tls), session_(tls) {
    session_.setPrivateKeyFile(server_.files.path("client-key.pem").c_str());
    session_.setPublicKeyFile(server_.files.path("client.pem").c_str());
    session_.setRemoteKeyFile(server_.files.path("ca.pem").c_str());
    // Takes the greeting off the connection, so that the first timed send covers a command and its
    // reply only.
    const std::unique_ptr<EppGreeting> greeting(
        session_.connect("127.0.0.1", server_.registry.port()));
    require(greeting != nullptr, "no greeting");
  }

  void send() {
    const std::unique_ptr<EppResponse> response(session_.getChannel()->send(command_));
    require(response && response->success(), "the command failed");
  }

 private:
  Server server_;
  EppSessionTcp session_;
  EppCommandInfoDomain command_ = infoCommand();
};

// The same bytes over a blocking connection, with a bare parse of each message.
class BareClient {
 public:
  explicit BareClient(bool tls) : server_(tls) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(server_.registry.port()));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    const int on = 1;
    // Without this, small writes could wait for an acknowledgement, and the floor would include
    // that delay.
    setsockopt(socket_, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    require(connect(socket_, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0,
            "no connection");
    // The handshake comes before the first read, since the greeting already travels inside TLS.
    if (tls) startTls();
    require(peer().receive().has_value(), "no greeting");
  }
  // SSL_set_fd leaves the descriptor with its caller, so it is closed here. The members go
  // afterwards in reverse order, the server last.
  ~BareClient() { close(socket_); }

  // The command was printed once, at construction, so printing is not part of this floor. If the
  // connection has ended, value() throws.
  void send() {
    bareParse(command_);
    peer().send(command_);
    bareParse(peer().receive().value());
  }

 private:
  void startTls() {
    // SSL_new takes its own reference to the context, so this one may go when the function
    // returns.
    const std::shared_ptr<SSL_CTX> context(SSL_CTX_new(TLS_client_method()), SSL_CTX_free);
    tls_.reset(SSL_new(context.get()), SSL_free);
    SSL_use_certificate_file(tls_.get(), server_.files.path("client.pem").c_str(),
                             SSL_FILETYPE_PEM);
    SSL_use_PrivateKey_file(tls_.get(), server_.files.path("client-key.pem").c_str(),
                            SSL_FILETYPE_PEM);
    SSL_set_fd(tls_.get(), socket_);
    require(SSL_connect(tls_.get()) == 1, "no handshake");
  }

  Peer peer() const { return {socket_, tls_.get()}; }

  Server server_;
  int socket_ = socket(AF_INET, SOCK_STREAM, 0);
  std::shared_ptr<SSL> tls_;
  std::string command_ = infoCommand().toString().utf8();
};

void parsing(benchmark::State& state, void (*parse)(const std::string&), const std::string& text) {
  for ([[maybe_unused]] auto _ : state) parse(text);
}

// Connecting and the handshake happen before the loop and are not timed. The benchmark library may
// call this several times for one benchmark, each time with a new client and server.
template <class Client>
void sending(benchmark::State& state, bool tls) {
  Client client(tls);
  for ([[maybe_unused]] auto _ : state) client.send();
}

template <class... Arguments>
void add(const char* name, Arguments... arguments) {
  // The library stores copies of the arguments, so the text from checkReply lasts until the
  // benchmarks run. Real time is used because waiting on a socket costs no CPU time. Sixty
  // repetitions of at least about 0.05 s make some 3 s for each benchmark.
  benchmark::RegisterBenchmark(name, arguments...)
      ->UseRealTime()
      ->Unit(benchmark::kMicrosecond)
      ->Repetitions(REPETITIONS)
      ->MinTime(0.05);
}

// Keeps the fastest run of each benchmark. The rest of the machine only ever adds time, and on a
// shared one it adds enough to swamp a mean or a median.
struct Fastest : benchmark::BenchmarkReporter {
  bool ReportContext(const Context&) override { return true; }
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      // Skips the aggregates computed over the repetitions. A standard deviation, for one, could
      // be smaller than any real run and would win the minimum.
      if (run.run_type != Run::RT_Iteration) continue;
      const double time = run.GetAdjustedRealTime();
      // try_emplace inserts only the first time and otherwise finds the stored value: runs of 12,
      // 10 and 11 us leave 12, 10 and 10. function_name is the bare name given to add, without the
      // suffixes for repetitions and minimum time.
      double& best = micros.try_emplace(run.run_name.function_name, time).first->second;
      best = std::min(best, time);
    }
  }

  // Both names must be spelled as they were given to add, since the map yields 0 for an unknown
  // one.
  void printRatio(const char* work, const char* floor, double goal) {
    std::printf("%-24s %9.1f us   %-20s %8.1f us   ratio %5.2f (at most %g)\n", work, micros[work],
                floor, micros[floor], micros[work] / micros[floor], goal);
  }

  std::map<std::string, double> micros;
};

long residentKilobytes() {
  long size = 0;
  long pages = 0;
  // The first field is read only to reach the second, the resident pages. With pages of 4,096
  // bytes, 2,560 pages give 10,240 KB.
  std::ifstream("/proc/self/statm") >> size >> pages;
  return pages * (sysconf(_SC_PAGESIZE) / 1024);
}

void measureMemory() {
  LibraryClient client(true);
  // A warm-up, so that buffers and caches filled by the first commands are not taken for growth.
  for (int i = 0; i < 1'000; ++i) client.send();
  const long early = residentKilobytes();
  for (int i = 1'000; i < 100'000; ++i) client.send();
  const long late = residentKilobytes();
  std::printf(
      "resident memory: %ld KB after 1,000 commands, %ld KB after 100,000: %+ld KB (at most "
      "1024)\n",
      early, late, late - early);
}

void measureSpeed() {
  add("read an info reply", parsing, readReply, INFO_REPLY);
  add("bare parse", parsing, bareParse, INFO_REPLY);
  add("send over TLS", sending<LibraryClient>, true);
  add("bare TLS and parses", sending<BareClient>, true);
  add("send over TCP", sending<LibraryClient>, false);
  add("bare TCP and parses", sending<BareClient>, false);
  add("read 10,000 names", parsing, readReply, checkReply(10'000));
  add("read 1,000 names", parsing, readReply, checkReply(1'000));

  Fastest fastest;
  benchmark::RunSpecifiedBenchmarks(&fastest);
  std::printf("fastest of %d runs; the info reply has %zu bytes\n", REPETITIONS, INFO_REPLY.size());
  fastest.printRatio("read an info reply", "bare parse", 1.5);
  fastest.printRatio("send over TLS", "bare TLS and parses", 1.5);
  fastest.printRatio("send over TCP", "bare TCP and parses", 1.5);
  // Ten times the names should take about ten times as long if the cost is linear; a quadratic
  // cost would come near 100.
  fastest.printRatio("read 10,000 names", "read 1,000 names", 15);
}

}  // namespace
}  // namespace epp::test

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  xercesc::XMLPlatformUtils::Initialize();
  // First, while the heap has no free room that could hide growth.
  epp::test::measureMemory();
  epp::test::measureSpeed();
  // Clients and parsers are local to the calls above, so none of them outlives the XML platform.
  xercesc::XMLPlatformUtils::Terminate();
}
