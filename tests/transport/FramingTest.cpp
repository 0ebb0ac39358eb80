/*
 * Tests how EppMessageUtil frames messages, with a four-byte header, most significant byte first,
 * that counts itself and the text. One end of a local socket pair goes to the library, and the
 * test plays the other. Unless a second thread writes, what is sent must fit the socket's buffer.
 * Two static switches turn the header off, and the fixture's destructor sets them back for the
 * tests that follow.
 */
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <limits>
#include <thread>

#include "support/StandInRegistry.hpp"
#include "support/XmlMatcher.hpp"

namespace epp::test {
namespace {

using testing::HasSubstr;
using testing::Pair;

class Framing : public testing::Test {
 protected:
  Framing() { open(SOCK_STREAM); }
  ~Framing() override {
    closeBoth();
    EppMessageUtil::writeMessageSize = EppMessageUtil::fetchMessageSize = true;
  }

  void open(int type) {
    closeBoth();
    ASSERT_EQ(socketpair(AF_UNIX, type, 0, ends_), 0);
  }

  void closeBoth() {
    // On the first call both ends are still -1, and close() merely fails.
    for (const int end : ends_) close(end);
  }

  int ours() const { return ends_[0]; }
  int theirs() const { return ends_[1]; }
  Peer peer() const { return {theirs(), nullptr}; }

  std::pair<int, std::string> next(int maxSize = 0) {
    // Starts at 1, so that a length of 0 must come from the call.
    int length = 1;
    const std::unique_ptr<char[]> text(
        EppMessageUtil::getEppPayload(ours(), &length, &quit_, maxSize));
    return {length, text.get()};
  }

  bool quit_ = false;

 private:
  int ends_[2] = {-1, -1};
};

TEST_F(Framing, WritesTheHeaderWithAShortMessageAndBeforeALongOne) {
  open(SOCK_SEQPACKET);  // Keeps the bounds of each write.
  const auto written = [&] {
    char buffer[9000];
    return std::string(buffer, static_cast<std::size_t>(recv(theirs(), buffer, sizeof buffer, 0)));
  };
  ASSERT_EQ(EppMessageUtil::putEppPayload(ours(), "\xC3\xA9"), nullptr);
  EXPECT_EQ(written(), std::string("\0\0\0\x06\xC3\xA9", 6));
  // With its header this makes 8192 bytes, which go out in one write. One byte more gives two
  // writes: the header, 0x2001 for 8193, and then the text.
  ASSERT_EQ(EppMessageUtil::putEppPayload(ours(), std::string(8188, 'x')), nullptr);
  EXPECT_EQ(written().size(), 8192U);
  ASSERT_EQ(EppMessageUtil::putEppPayload(ours(), std::string(8189, 'x')), nullptr);
  EXPECT_EQ(written(), std::string("\0\0\x20\x01", 4));
  EXPECT_EQ(written().size(), 8189U);

  EppMessageUtil::writeMessageSize = false;
  ASSERT_EQ(EppMessageUtil::putEppPayload(ours(), "<epp/>"), nullptr);
  EXPECT_EQ(written(), "<epp/>");
}

TEST_F(Framing, ReadsOneFrameAtATimeFromItsFirstMarkup) {
  EXPECT_EQ(EppMessageUtil::checkSocket(ours(), 0), 0);
  // The 9000 spaces are dropped, but the one after <a/> counts, hence 5. The frame without markup
  // is used up whole, so <b/> is still found.
  peer().sendRaw(Peer::frame(std::string(9000, ' ') + "<a/> ") + Peer::frame("no markup") +
                 Peer::frame("<b/>"));
  EXPECT_EQ(EppMessageUtil::checkSocket(ours(), 1), 1);
  EXPECT_THAT(next(), Pair(5, "<a/> "));
  EXPECT_THAT(next(), Pair(0, ""));
  EXPECT_THAT(next(), Pair(4, "<b/>"));
  EXPECT_EQ(EppMessageUtil::checkSocket(-1, 0), -1);
}

TEST_F(Framing, WithoutAHeaderOnlyTheRootsEndTagEndsAMessage) {
  EppMessageUtil::fetchMessageSize = false;
  // The end tags of clTRID and eppx, and those inside CDATA or a comment, must not end a message.
  // The real one may have a prefix, or white space before its bracket.
  const std::string messages[] = {
      "<?xml version='1.0'?><epp><epp:clTRID>1</epp:clTRID><eppx></eppx></epp>",
      "<epp:epp></epp:epp >",
      "<epp><![CDATA[</epp>]]><!-- </epp> --></epp\n>",
  };
  for (const std::string& message : messages) peer().sendRaw(message + "\n");
  for (const std::string& message : messages) EXPECT_EQ(next().second, message);
}

TEST_F(Framing, JudgesTheSizeLimitInBlocks) {
  peer().send(std::string(16383, '<'));
  EXPECT_EQ(next(10'000).first, 16383);
  peer().send(std::string(16384, '<'));
  EXPECT_THAT(next(10'000), Pair(-16384, "EPP message payload size exceeds the maximum limit"));

  // Too much for the socket's buffer, so the writer needs a thread of its own.
  std::jthread writer([this] { peer().send(std::string(20'000'000, '<')); });
  EXPECT_EQ(next(std::numeric_limits<int>::max()).first, 20'000'000);
}

TEST_F(Framing, ExplainsAnUnusableHeader) {
  // The header counts itself, so 4 would mean no text. 0x80000000 is one more than an int can
  // hold.
  const std::pair<unsigned long, const char*> cases[] = {{0, "4 bytes or fewer"},
                                                         {4, "4 bytes or fewer"},
                                                         {0x80000000, "too large"},
                                                         {0xFFFFFFFF, "too large"}};
  for (const auto& [total, reason] : cases) {
    peer().sendRaw(Peer::header(total));
    EXPECT_THAT(next(), Pair(0, HasSubstr(reason))) << total;
  }
}

TEST_F(Framing, ReportsAPeerThatHasGone) {
  peer().sendRaw(Peer::header(0x7FFFFFFF) + "<epp>");
  // What was sent before can still be read, so the reader gets five bytes of text and then the
  // end.
  shutdown(theirs(), SHUT_RDWR);
  EXPECT_THAT(next(), Pair(0, "Error in EppMessageUtil::getEppPayload() connection closed"));
  EXPECT_TRUE(quit_);

  // Room for eight characters and the terminator, so the reason is cut to fit.
  char reason[9];
  EXPECT_EQ(EppMessageUtil::getEppPayloadSize(ours(), &quit_, reason, sizeof reason), -2);
  EXPECT_STREQ(reason, "Error in");
}

TEST_F(Framing, TheQuitFlagEndsATlsReadThatIsWaiting) {
  const std::shared_ptr<SSL_CTX> context(SSL_CTX_new(TLS_server_method()), SSL_CTX_free);
  const std::shared_ptr<SSL> tls(SSL_new(context.get()), SSL_free);
  SSL_set_fd(tls.get(), ours());
  // The other end sends nothing. The flag is a plain bool that two threads use, hence the
  // atomic_ref.
  std::jthread quitter([this] {
    EppUtil::msSleep(150);
    std::atomic_ref(quit_).store(true);
  });
  char reason[100];
  EXPECT_EQ(EppMessageUtil::getEppPayloadSize(tls.get(), &quit_, reason, sizeof reason), -2);
  EXPECT_STREQ(reason, "Error in EppMessageUtil::getEppPayloadSize() timeout/quit");
}

}  // namespace
}  // namespace epp::test
