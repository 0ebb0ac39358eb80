/*
 * Runs the tests with Xerces initialised around them, as its parsers need that.
 */
#include <gtest/gtest.h>

#include <xercesc/util/PlatformUtils.hpp>

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  xercesc::XMLPlatformUtils::Initialize();
  const int status = RUN_ALL_TESTS();
  xercesc::XMLPlatformUtils::Terminate();
  return status;
}
