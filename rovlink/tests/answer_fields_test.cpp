#include <gtest/gtest.h>

#include <string>

#include "rovlink/answer_fields.h"

namespace rovlink {

TEST(AnswerFields, SplittersTakeTheirFieldsBounded) {
  char a[kAnswerField], b[kAnswerField], c[kAnswerField], d[kAnswerField], e[kAnswerField], f[kAnswerField];
  ASSERT_EQ(splitBroadcastAnswer("12,ON,RTCM3,1\r\n", a, b, c, d), 1);
  EXPECT_EQ(std::string(a) + "|" + b + "|" + c + "|" + d, "12|ON|RTCM3|1");
  EXPECT_EQ(splitBroadcastAnswer("1,2", a, b, c, d), 0) << "too few commas";

  ASSERT_EQ(splitNtripAnswer("caster,2101,MOUNT,user,RTCM3,1,x", a, b, c, d), 1);
  EXPECT_EQ(std::string(a) + "|" + b + "|" + c + "|" + d, "caster|RTCM3|MOUNT|1");
  EXPECT_EQ(splitNtripAnswer("a,b,c,d", a, b, c, d), 0);

  // A field longer than 24 characters is cut, never overflows.
  ASSERT_EQ(splitInfoAnswer("0123456789012345678901234567890,b,c,d,e,f", a, b, c, d, e, f), 1);
  EXPECT_EQ(std::string(a), "012345678901234567890123");
  EXPECT_EQ(std::string(f), "f");

  char p[kCarrierField], q[kCarrierField], r[kCarrierField];
  ASSERT_EQ(splitCarrierAnswer("null,null,null", p, q, r), 1);
  EXPECT_EQ(std::string(p) + q + r, "");
  ASSERT_EQ(splitCarrierAnswer("Movistar,GPRS,4", p, q, r), 1);
  EXPECT_EQ(std::string(p) + "|" + q + "|" + r, "Movistar|GPRS|4");

  ASSERT_EQ(splitPostAnswer("1,2,3,4,5,6,7,8,9,10,11", a, b, c, d, e, f), 1);
  EXPECT_EQ(std::string(a) + "|" + b + "|" + c + "|" + d + "|" + e + "|" + f, "1|3|4|5|10|11");
  EXPECT_EQ(splitPostAnswer("1,2,3,4,5,6", a, b, c, d, e, f), 0);
}

}  // namespace rovlink
