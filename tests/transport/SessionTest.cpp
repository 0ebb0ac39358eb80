/*
 * Runs whole sessions of EppSessionTcp against a scripted registry on loopback. A test sets up a
 * script, connects, drives the channel, and then looks at the status, the last message and the
 * exception text. The fixture repeats its tests over plain TCP and over TLS, while the Connect and
 * Tls tests build their own sessions. Scripts run on the registry's thread, so the fixture's
 * record of requests may be read only once the registry has stopped.
 */
#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <unistd.h>

#include <atomic>
#include <future>

#include "support/StandInRegistry.hpp"
#include "support/XmlMatcher.hpp"

namespace epp::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

constexpr const char* WRITE_ERROR = "Error in EppMessageUtil::putEppPayload() write error";
constexpr const char* HANDSHAKE_ERROR = "Cannot initialize OpenSSL: SSL_connect()";

EppCommandLogin loginWith(const char* password) {
  EppCommandLogin login{EppServiceMenu()};
  login.setCreds(EppCreds("registrar", password));
  return login;
}

EppCommandPoll commandOfSize(std::size_t size) { return EppCommandPoll(std::string(size, 'x')); }

// Takes ownership and frees the response on return, after the code has been read. Gives -1 for
// null, when there was no usable reply.
int codeOf(EppResponse* response) {
  const auto owner = own(response);
  return response ? response->getResults()->elementAt(0)->getCode() : -1;
}

void useFiles(EppSessionTcp& session, const Certificates& files) {
  // These strings must live until init() returns, as the block holds only pointers into them. The
  // order is private key, certificate, CA.
  const std::string paths[] = {files.path("client-key.pem"), files.path("client.pem"),
                               files.path("ca.pem")};
  const char* block[] = {paths[0].c_str(), paths[1].c_str(), paths[2].c_str()};
  session.init(block);
}

// The iterator's own descriptor may be counted too, but alike in both calls, so the comparison
// holds.
std::ptrdiff_t openDescriptors() {
  return std::distance(std::filesystem::directory_iterator("/proc/self/fd"), {});
}

// Runs each test over TCP and over TLS, and checks that it leaves no descriptor behind.
class Session : public testing::TestWithParam<bool> {
 protected:
  bool tls() const { return GetParam(); }

  // The default action ends the process, so a write that raises the signal cannot pass unnoticed.
  void SetUp() override { signal(SIGPIPE, SIG_DFL); }

  void TearDown() override {
    // The session goes first, while its registry can still answer a logout. Both must be gone
    // before the descriptors are counted.
    session.close();
    registry_.reset();
    EXPECT_EQ(openDescriptors(), descriptors_);
    // Neither a blocked SIGPIPE nor another handler may be left behind. signal() returns the
    // handler that it replaces, which makes the last line a check.
    sigset_t blocked;
    pthread_sigmask(SIG_BLOCK, nullptr, &blocked);
    EXPECT_FALSE(sigismember(&blocked, SIGPIPE));
    EXPECT_EQ(signal(SIGPIPE, SIG_DFL), SIG_DFL);
  }

  void serve(StandInRegistry::Script script) {
    // A former registry is destroyed before the new one is built, so a test can call this
    // repeatedly. The certificates are declared before the registry and so outlive it.
    registry_.emplace(std::move(script), tls() ? &files_ : nullptr);
  }

  // A registry that greets and then gives these answers, byte for byte, one to each request.
  void serveAnswers(const std::vector<std::string>& answers) {
    // The answers are captured by value, as the script runs after this function has returned. Each
    // new connection starts again from the first. After the last answer the connection stays open,
    // so that a further request meets silence and not a close.
    serve([this, answers](Peer& client) {
      client.send(greetingMessage());
      for (const std::string& answer : answers) {
        const auto request = client.receive();
        if (!request) return;
        requests.push_back(*request);
        client.sendRaw(answer);
      }
      client.ignoreTheRest();
    });
  }

  // After this, `requests` may be read.
  void stopServing() { registry_.reset(); }

  std::unique_ptr<EppGreeting> connect() {
    useFiles(session, files_);
    return own(session.connect("localhost", registry_->port()));
  }

  EppChannel& channel() { return *session.getChannel(); }

  EppSessionTcp session{tls()};
  std::vector<std::string> requests;

 private:
  // Members are built in the order of declaration: this count is taken after the session exists
  // and before any registry does.
  const std::ptrdiff_t descriptors_ = openDescriptors();
  const Certificates files_;
  std::optional<StandInRegistry> registry_;
};

INSTANTIATE_TEST_SUITE_P(, Session, testing::Bool(),
                         [](const auto& run) { return run.param ? "Tls" : "Tcp"; });

TEST_P(Session, RunsFromGreetingToLogout) {
  // Without a connection these calls give no reply, and the channel has no exception to report.
  EXPECT_EQ(own(session.hello()), nullptr);
  EXPECT_EQ(codeOf(channel().send(EppCommandPoll())), -1);
  EXPECT_EQ(channel().getException(), nullptr);

  serve(ordinaryRegistry("right"));
  const auto greeting = connect();
  ASSERT_TRUE(greeting) << session.getException();
  EXPECT_EQ(greeting->getSvID(), "Stand-in registry");
  EXPECT_EQ(session.getMessage(), greetingMessage());

  // There is nothing to log out from yet. A refused login leaves the status at INIT, so the next
  // one can succeed.
  EXPECT_EQ(codeOf(channel().terminate()), -1);
  EXPECT_EQ(codeOf(channel().start(loginWith("wrong"))), 2200);
  EXPECT_EQ(channel().getStatus(), EppChannel::STATUS_INIT);
  EXPECT_EQ(codeOf(channel().start(loginWith("right"))), 1000);
  EXPECT_EQ(channel().getStatus(), EppChannel::STATUS_START);
  EXPECT_EQ(codeOf(channel().send(commandOfSize(8'000'000))), 1301);
  EXPECT_TRUE(own(channel().hello()));
  EXPECT_TRUE(own(session.hello()));
  EXPECT_EQ(codeOf(channel().terminate()), 1500);
  // After a logout, a login is still answered with 1000, but the status stays closed. It is back
  // at INIT after close(), which may be called twice.
  EXPECT_EQ(codeOf(channel().start(loginWith("right"))), 1000);
  EXPECT_EQ(channel().getStatus(), EppChannel::STATUS_CLOSED);

  session.close();
  session.close();
  EXPECT_EQ(channel().getStatus(), EppChannel::STATUS_INIT);
  EXPECT_TRUE(connect());
}

TEST_P(Session, SendsNoBrokenCommandAndLogsOutOnClose) {
  serveAnswers({Peer::frame(resultMessage(1000)), Peer::frame(resultMessage(1500))});
  ASSERT_TRUE(connect());
  EXPECT_EQ(codeOf(channel().start(loginWith("a"))), 1000);

  // XML 1.0 does not allow the character \x01, so the library answers 2001 by itself and uses the
  // client's ID for both IDs. The message is empty, as nothing was read.
  const auto refused = own(channel().send(EppCommandPoll("ack", "\x01", "t-1")));
  EXPECT_EQ(refused->getResults()->elementAt(0)->getCode(), 2001);
  expectXml(*refused->getTrID(), "<trID><clTRID>t-1</clTRID><svTRID>t-1</svTRID></trID>");
  EXPECT_STREQ(channel().getMessage(), "");

  session.close();
  stopServing();
  // Nothing stands between login and logout, so the refused poll was not sent. The logout came
  // from close().
  EXPECT_THAT(requests, ElementsAre(loginWith("a").toString().utf8(), HasSubstr("<logout/>")));
}

TEST_P(Session, ARefusedLogoutLeavesTheChannelStarted) {
  // The third answer is for the logout that close() sends in TearDown(), as the channel is still
  // started by then.
  serveAnswers({Peer::frame(resultMessage(1000)), Peer::frame(resultMessage(2400)),
                Peer::frame(resultMessage(1500))});
  ASSERT_TRUE(connect());
  EXPECT_EQ(codeOf(channel().start(loginWith("a"))), 1000);
  EXPECT_EQ(codeOf(channel().terminate()), 2400);
  EXPECT_EQ(channel().getStatus(), EppChannel::STATUS_START);
}

TEST_P(Session, ReadsAHeaderThatArrivesInPieces) {
  serve([](Peer& client) {
    const std::string frame = Peer::frame(greetingMessage());
    // Three header bytes come one by one and the fourth comes with the text, so the reader has to
    // put the header together from several reads.
    for (const char byte : frame.substr(0, 3)) {
      client.sendRaw({byte});
      EppUtil::msSleep(30);
    }
    client.sendRaw(frame.substr(3));
  });
  EXPECT_TRUE(connect());
  EXPECT_EQ(session.getMessage(), greetingMessage());
}

TEST_P(Session, AWholeReplyOfTheWrongKindKeepsTheConnection) {
  const std::string noCode = "<epp><response><result/></response></epp>";
  // In order, these answer a poll, a hello, two more polls and a login. Each is a complete frame
  // with the wrong content, so the stream stays in step and the next request gets the answer meant
  // for it.
  serveAnswers({Peer::frame("<epp>"), Peer::frame("<epp>"), Peer::frame(greetingMessage()),
                Peer::frame("no markup"), Peer::frame(noCode)});
  ASSERT_TRUE(connect());
  EXPECT_EQ(codeOf(channel().send(EppCommandPoll())), 2001);
  EXPECT_STREQ(channel().getMessage(), "<epp>");
  EXPECT_EQ(own(channel().hello()), nullptr);
  EXPECT_EQ(codeOf(channel().send(EppCommandPoll())), -1);
  EXPECT_EQ(channel().getMessage(), greetingMessage());
  EXPECT_EQ(codeOf(channel().send(EppCommandPoll())), -1);
  EXPECT_STREQ(channel().getException(), "");
  // A result without a code reads as 0, which is no success, so the channel is not started.
  EXPECT_EQ(codeOf(channel().start(loginWith("a"))), 0);
  EXPECT_EQ(channel().getStatus(), EppChannel::STATUS_INIT);
}

TEST_P(Session, ABrokenExchangeDropsTheConnection) {
  const std::string success = Peer::frame(resultMessage(1000));
  // No answer at all, an answer cut off after its header and 16 bytes of text, and a header too
  // small to count itself. The first two wait out the timeout, which TCP and TLS report in
  // different words.
  const std::pair<std::string, std::string> cases[] = {
      {"", tls() ? "getEppPayloadSize() timeout/quit" : "getEppPayloadSize() recv error="},
      {success.substr(0, 20), tls() ? "getEppPayload() timeout/quit" : "getEppPayload() read()"},
      {Peer::header(2), "getEppPayloadSize() header announces 4 bytes or fewer"},
  };
  session.setTimeout(1);
  for (const auto& [broken, reason] : cases) {
    // Were the connection kept, the next command would get the late success.
    serveAnswers({success, broken, success});
    ASSERT_TRUE(connect());
    EXPECT_EQ(codeOf(channel().start(loginWith("a"))), 1000);
    EXPECT_EQ(codeOf(channel().send(EppCommandPoll())), -1);
    EXPECT_EQ(codeOf(channel().send(EppCommandPoll())), -1);
    EXPECT_EQ(own(session.hello()), nullptr);
    // Two more calls have failed since, yet the reason is still that of the broken exchange.
    EXPECT_THAT(channel().getException(), StartsWith("Error in EppMessageUtil::" + reason));
    session.close();
  }
}

TEST_P(Session, AMissingGreetingDropsTheConnectionAndAWrongOneIsKept) {
  session.setTimeout(1);
  serve([](Peer& client) {
    // Holds the greeting back until a request comes, so connect() finds none. Had the session kept
    // the connection, hello() would draw it out.
    if (client.receive()) client.send(greetingMessage());
  });
  EXPECT_EQ(connect(), nullptr);
  EXPECT_THAT(session.getException(), StartsWith("Error in EppMessageUtil::getEppPayloadSize() "));
  EXPECT_EQ(own(session.hello()), nullptr);

  // A whole frame that is no greeting is not an error of the connection: connect() returns null,
  // but the exception is empty and the text can be read with getMessage().
  serve([](Peer& client) { client.send("<html/>"); });
  EXPECT_EQ(connect(), nullptr);
  EXPECT_STREQ(session.getException(), "");
  EXPECT_STREQ(session.getMessage(), "<html/>");
}

TEST_P(Session, APeerThatHasGoneRaisesNoSignal) {
  // The first round writes a large command to the peer that has gone. The second leaves it to
  // close(), which has a logout to send because the channel is started.
  for (const bool closeOnly : {false, true}) {
    serveAnswers({Peer::frame(resultMessage(1000))});
    ASSERT_TRUE(connect());
    EXPECT_EQ(codeOf(channel().start(loginWith("a"))), 1000);
    stopServing();
    if (!closeOnly) {
      // The header draws the reset that the text then runs into.
      EXPECT_EQ(codeOf(channel().send(commandOfSize(8'000'000))), -1);
      EXPECT_STREQ(channel().getException(), WRITE_ERROR);
    }
    session.close();
  }
}

TEST_P(Session, APeerThatLeavesAfterReadingACommandIsAFailureAndRaisesNoSignal) {
  for (const bool reset : {false, true}) {
    SCOPED_TRACE(reset ? "reset" : "closed");
    // The connection ends when the script returns, after one command and without an answer.
    // Whether by an orderly close or by a reset, the client must see it as a failure to read the
    // header.
    serve([reset](Peer& client) {
      client.send(greetingMessage());
      client.receive();
      if (reset) client.resetOnClose();
    });
    ASSERT_TRUE(connect());
    EXPECT_EQ(codeOf(channel().send(EppCommandPoll())), -1);
    EXPECT_THAT(channel().getException(),
                StartsWith("Error in EppMessageUtil::getEppPayloadSize() "));
    session.close();
  }
}

TEST_P(Session, TheTimeoutBoundsAWriteThatStalls) {
  std::promise<void> done;
  // The script reads nothing after its greeting and does not return, so the 16 MB fill the buffers
  // and the write stalls. A script that returned would close the connection and end the write in
  // another way.
  serve([&](Peer& client) {
    client.send(greetingMessage());
    done.get_future().wait();
  });
  session.setTimeout(1);
  EXPECT_TRUE(connect());
  EXPECT_EQ(codeOf(channel().send(commandOfSize(16'000'000))), -1);
  EXPECT_STREQ(channel().getException(), WRITE_ERROR);
  // The script cannot return before this. The registry is then stopped while `done`, which the
  // script holds by reference, still exists.
  done.set_value();
  stopServing();
}

TEST_P(Session, WorksWithDescriptorsBeyond1024) {
  rlimit limit{};
  getrlimit(RLIMIT_NOFILE, &limit);
  // Enough for the 1100 fillers and the sockets of the session. Where the hard limit is lower, the
  // call fails and the test is skipped.
  limit.rlim_cur = std::max<rlim_t>(limit.rlim_cur, 1200);
  if (setrlimit(RLIMIT_NOFILE, &limit) != 0) GTEST_SKIP() << "too few descriptors allowed";
  // With these taken, new descriptors get numbers above 1023, past what an fd_set for select() can
  // hold.
  std::vector<int> fillers(1100);
  for (int& filler : fillers) filler = open("/dev/null", O_RDONLY);
  EXPECT_EQ(EppMessageUtil::checkSocket(fillers.back(), 0), 1);
  serve(ordinaryRegistry("a"));
  EXPECT_TRUE(connect());
  // Closed here, because TearDown() compares the number of open descriptors.
  for (const int filler : fillers) close(filler);
}

TEST(Connect, NamesTheStepThatFailed) {
  const StandInRegistry registry(ordinaryRegistry("a"));
  // The temporary registry is gone at the end of this statement, so its port no longer has a
  // listener.
  const int closedPort = StandInRegistry(ordinaryRegistry("a")).port();
  EppSessionTcp session(false);
  for (const char* host : {"", static_cast<const char*>(nullptr), "::1"}) {
    EXPECT_EQ(own(session.connect(host, registry.port())), nullptr);
    EXPECT_STREQ(session.getException(), "Cannot find host: gethostbyname()");
  }
  // The last two differ from a live port by 65536. Cut to 16 bits, 40000 + 65536 = 105536 would be
  // 40000 again and reach the registry, so such a port has to fail instead.
  for (const int port : {closedPort, 0, registry.port() + 65536, registry.port() - 65536}) {
    EXPECT_EQ(own(session.connect("127.0.0.1", port)), nullptr);
    EXPECT_STREQ(session.getException(), "Cannot connect to the server: connect()");
  }
}

TEST(Tls, LoadsEitherFileTypeAndNamesTheOneThatFails) {
  const Certificates files;
  const StandInRegistry registry(ordinaryRegistry("a"), &files);
  const struct {
    const char *certificate, *key, *anchors, *exception;
  } cases[] = {
      {"client.der", "client-key.der", "ca.pem", ""},
      {"client.pem", "client-key.der", "ca.pem", "Cannot load public key file"},
      {"client.der", "server-key.der", "ca.pem", "Cannot load private key file"},
      {"client.der", "client-key.der", "missing", "Cannot load remote public key file"},
  };
  // Each failing case has one unsuitable file, and the exception must name that one. The server's
  // key is a key in the right format, but it does not belong to the client's certificate. Where no
  // exception is expected, connect() must return a greeting.
  for (const auto& [certificate, key, anchors, exception] : cases) {
    EppSessionTcp session;
    session.setPublicKeyFile(files.path(certificate).c_str(), 2);
    session.setPrivateKeyFile(files.path(key).c_str(), 2);
    session.setRemoteKeyFile(files.path(anchors).c_str());
    EXPECT_EQ(own(session.connect("localhost", registry.port())) != nullptr, *exception == '\0');
    EXPECT_STREQ(session.getException() ? session.getException() : "", exception);
  }
}

TEST(Tls, VerifiesTheServerAndSendsOnlyANameAsSni) {
  // The last two certificates would pass if the wrong kind of name were compared. One has the
  // address of localhost but not its name; the other has the name localhost, but a different
  // address from the one asked for.
  const struct {
    const char *serverNames, *host;
    bool trusted;
    const char* sni;  // Null where the handshake must fail.
  } cases[] = {
      {"DNS:localhost", "localhost", true, "localhost"},
      {"IP:127.0.0.1", "127.0.0.1", true, ""},
      {"DNS:localhost", "localhost", false, nullptr},
      {"DNS:other.test,IP:127.0.0.1", "localhost", true, nullptr},
      {"DNS:localhost,IP:127.0.0.2", "127.0.0.1", true, nullptr},
  };
  for (const auto& [serverNames, host, trusted, sni] : cases) {
    SCOPED_TRACE(serverNames);
    const Certificates files(serverNames);
    // The script reports the name it saw in place of a greeting. So connect() returns null even
    // after a good handshake, and the message or the exception tells which it was.
    const StandInRegistry registry(
        [](Peer& client) { client.send("<sni>" + client.serverName() + "</sni>"); }, &files);
    EppSessionTcp session;
    useFiles(session, files);
    // The certificate does name the host here, so the missing CA is what must make the handshake
    // fail.
    if (!trusted) session.setRemoteKeyFile(nullptr);
    EXPECT_EQ(own(session.connect(host, registry.port())), nullptr);
    if (sni) {
      EXPECT_EQ(session.getMessage(), std::string("<sni>") + sni + "</sni>");
    } else {
      EXPECT_STREQ(session.getException(), HANDSHAKE_ERROR);
    }
  }
}

TEST(Tls, TheTimeoutBoundsTheHandshake) {
  // Without certificates it speaks plain TCP: it accepts the connection but never answers the
  // handshake, so only the timeout can end the wait.
  const StandInRegistry silent([](Peer& client) { client.ignoreTheRest(); });
  EppSessionTcp session;
  session.setTimeout(1);
  EXPECT_EQ(own(session.connect("localhost", silent.port())), nullptr);
  EXPECT_STREQ(session.getException(), HANDSHAKE_ERROR);
}

TEST(Tls, SeparateSessionsRunOnSeparateThreads) {
  const Certificates files;
  std::atomic<int> answered = 0;
  std::vector<std::jthread> threads(4);
  for (std::jthread& thread : threads) {
    // Each thread has its own registry and session. They share the certificates, which they only
    // read, and the counter, which is therefore atomic.
    thread = std::jthread([&] {
      const StandInRegistry registry(ordinaryRegistry("a"), &files);
      EppSessionTcp session;
      useFiles(session, files);
      own(session.connect("localhost", registry.port()));
      own(session.getChannel()->start(loginWith("a")));
      for (int i = 0; i < 50; ++i)
        answered += codeOf(session.getChannel()->send(EppCommandPoll())) == 1301;
    });
  }
  // Destroying a jthread joins it, so the count is final: 4 threads with 50 polls each make 200.
  threads.clear();
  EXPECT_EQ(answered, 200);
}

}  // namespace
}  // namespace epp::test
