// scan, read and write against the simulator: outputs, every exit code of the
// device link, a fault at each step and a verification mismatch.
#include <cstdlib>

#include "device/kit_forwarding.h"
#include "tests/cli/tkr20_fixture.h"

namespace tkr::test {
namespace {

using Args = std::vector<std::string>;

// A device given without a type comes up as type 13, so 0x40 and 0xFE are listed as TKR20 while
// 0x20 is another device. Other devices on the bus do not spoil exit 0 as long as a TKR20 is
// found.
TEST_F(Tkr20Test, ScanListsEveryDeviceWithItsType) {
  Bus("switch 0x20 type 7; switch 0x40; switch 0xFE");
  const Tkr20Run run = Run({"scan", "--kit", "sim", "--lang", "en"});
  EXPECT_EQ(0, run.code) << run.err;
  EXPECT_EQ("address\ttype\tdevice\n0x20\t7\tother device\n0x40\t13\tTKR20\n0xFE\t13\tTKR20\n", run.out);
  EXPECT_EQ("", run.err);  // not a terminal: no progress
  // The even addresses from 0x02 to 0xFE make (0xFE - 0x02) / 2 + 1 = 127 probes. The switch at
  // 0xFE sits on the last of them, so a loop that ends one step early would fail both here and in
  // the table.
  EXPECT_EQ(127, sim_->Counts().Of(sim::Operation::kProbe));
}

TEST_F(Tkr20Test, ScanJsonAndGermanTable) {
  Bus("switch 0x20 type 7; switch 0x40");
  EXPECT_EQ(Golden("scan.json"), Run({"scan", "--kit", "sim", "--json"}).out);
  EXPECT_EQ("Adresse\tTyp\tGerät\n0x20\t7\tanderes Gerät\n0x40\t13\tTKR20\n",
            Run({"scan", "--kit", "sim", "--lang", "de"}).out);
}

TEST_F(Tkr20Test, ScanShowsProgressOnlyOnATerminal) {
  // The second argument is standard input, empty here, and the third makes the run treat its error
  // output as a terminal. No Bus call is made, so the fixture's own bus is scanned, and exit 0
  // depends on a TKR20 being on it.
  const Tkr20Run run = Run({"scan", "--kit", "sim"}, "", true);
  EXPECT_EQ(0, run.code);
  // The carriage return takes the cursor back to the start of the line, so one address overwrites
  // the one before. 0xFE is the last address, so finding it shows that the progress ran to the end
  // of the scan.
  EXPECT_NE(std::string::npos, run.err.find("\rscanning 0xFE ...")) << run.err;
}

TEST_F(Tkr20Test, ScanShowsNoProgressWhileTracing) {
  // The trace lines would run into the progress line.
  const Tkr20Run run = Run({"scan", "--kit", "sim", "--trace"}, "", true);
  EXPECT_EQ(0, run.code);
  EXPECT_EQ(std::string::npos, run.err.find("scanning")) << run.err.substr(0, 200);
  // rfind with position 0 can match only at index 0, which makes it a "starts with" test. The
  // tests below use it the same way for the start of an error message.
  EXPECT_EQ(0u, run.err.rfind("trace write 64/64: 01 01\n", 0)) << run.err.substr(0, 200);
}

TEST_F(Tkr20Test, ScanNamesADeviceWhoseTypeCannotBeRead) {
  // The number in a fault counts the operations of that kind. The scan goes upward, so type-read 1
  // is the one at 0x20, and the type read at 0x40 succeeds. The scan must carry on after the
  // failure and still give exit 0, because it found a TKR20.
  Bus("switch 0x20; switch 0x40; fault type-read 1 short-read");
  const Tkr20Run run = Run({"scan", "--kit", "sim", "--lang", "en"});
  EXPECT_EQ(0, run.code);
  EXPECT_EQ("address\ttype\tdevice\n0x20\tunknown\tunknown\n0x40\t13\tTKR20\n", run.out);
  EXPECT_EQ("tkr20: the device at 0x20 did not give its type (step read: the reply came with 63 of 64 bytes)\n",
            run.err);
}

TEST_F(Tkr20Test, ScanWhoseOnlyDeviceHidesItsTypeIsADeviceFailure) {
  // It may well be the switch: not "only other devices".
  Bus("switch 0x40; fault type-read 1 status 0x80");
  const Tkr20Run run = Run({"scan", "--kit", "sim", "--lang", "en"});
  // A device known to be of another type gives exit 5, as "switch 0x20 type 7" does in the table
  // of exit codes below. A type that could not be read leaves the question open, so the failed
  // step decides and the code is 6.
  EXPECT_EQ(6, run.code);
  EXPECT_EQ("address\ttype\tdevice\n0x40\tunknown\tunknown\n", run.out);
  EXPECT_EQ("tkr20: the device at 0x40 did not give its type (step read: the dongle flagged an I2C error (status "
            "0x80))\ntkr20: no TKR20 found, but not every device gave its type (see above); check the wall switch's "
            "cable and power, then run the command again\n",
            run.err);
}

TEST_F(Tkr20Test, ReadShowsTheSwitchOrSavesIt) {
  EXPECT_EQ(Golden("show_default_en.txt"), Run({"read", "--kit", "sim", "--lang", "en"}).out);
  // With -o the configuration goes to the file and standard output stays empty. The saved bytes
  // must equal what FormatTkrFile makes of the default block.
  const Tkr20Run saved = Run({"read", "--kit", "sim", "-o", Path("out.tkr")});
  EXPECT_EQ(0, saved.code) << saved.err;
  EXPECT_EQ("", saved.out);
  const std::vector<std::uint8_t> expected = FormatTkrFile(DefaultBlock());
  EXPECT_EQ(std::string(expected.begin(), expected.end()), ReadBytes(Path("out.tkr")));
  EXPECT_EQ(Golden("read.json"), Run({"read", "--kit", "sim", "--json"}).out);
}

TEST_F(Tkr20Test, ReadAtAnAddressTakesThatSwitch) {
  // The second switch differs from the default block in its rocker byte alone. Were both memories
  // the same, reading the wrong switch would go unnoticed.
  ConfigBlock other = DefaultBlock();
  other[kRockerByteIndex] = 1;
  // The simulator takes a switch's memory as hex digits in the device's byte order, so the block
  // goes through ToDeviceOrder first. A block written out in its own order would put the rocker
  // byte in another place.
  Bus("switch 0x20 type 7; switch 0x40; switch 0x42 memory " + [&] {
    std::string hex;
    for (std::uint8_t byte : ToDeviceOrder(other)) {
      // Two hex digits and the terminating zero.
      char text[3];
      std::snprintf(text, sizeof text, "%02X", byte);
      hex += text;
    }
    return hex;
  }());
  // The lowest address must be a TKR20, as in the window; --address skips it.
  EXPECT_EQ(5, Run({"read", "--kit", "sim"}).code);
  ASSERT_EQ(0, Run({"read", "--kit", "sim", "--address", "0x42", "-o", Path("b.tkr")}).code);
  EXPECT_EQ(other, BlockOfFile(Path("b.tkr")));
  // An address without 0x is read as decimal: 64 is 0x40. This run must fetch the other switch's
  // block, so the two files cannot come from the same device.
  ASSERT_EQ(0, Run({"read", "--kit", "sim", "--address", "64", "-o", Path("c.tkr")}).code);
  EXPECT_EQ(SwitchBlock(0x40), BlockOfFile(Path("c.tkr")));
}

TEST_F(Tkr20Test, WriteVerifiesByReadingBack) {
  ConfigBlock block = DefaultBlock();
  block[FunctionByteIndex(3)] = 0xB0;  // 2B: 70 %
  // Only the function byte differs from what the switch holds, so the comparison with
  // SwitchBlock() below fails if the write never reaches the simulator.
  const std::string file = WriteTkr("a.tkr", block);
  const Tkr20Run run = Run({"write", file, "--kit", "sim", "--lang", "en"});
  EXPECT_EQ(0, run.code) << run.err;
  EXPECT_EQ("Written and verified: switch at 0x40\n", run.out);
  EXPECT_EQ(block, SwitchBlock());
  EXPECT_EQ(1, sim_->Counts().Of(sim::Operation::kBlockWrite));
  EXPECT_EQ(2, sim_->Counts().Of(sim::Operation::kBlockRead));  // the current block, and the read-back
}

TEST_F(Tkr20Test, WriteWithoutVerifyReadsNothingBack) {
  // The all-zero block differs from the switch's default memory, so an omitted write would show in
  // the comparison below.
  const std::string file = WriteTkr("a.tkr", ConfigBlock{});
  const Tkr20Run run = Run({"write", file, "--kit", "sim", "--no-verify", "--lang", "de"});
  EXPECT_EQ(0, run.code) << run.err;
  EXPECT_EQ("Geschrieben an den Wandtaster bei 0x40\n", run.out);
  EXPECT_EQ(ConfigBlock{}, SwitchBlock());
  // The one read left is that of the current block before writing. --no-verify drops the
  // read-back, which is the second read counted in the test above.
  EXPECT_EQ(1, sim_->Counts().Of(sim::Operation::kBlockRead));
}

TEST_F(Tkr20Test, DryRunPrintsTheChangesAndWritesNothing) {
  ConfigBlock block = DefaultBlock();
  // Two bytes of the same key change, and the output must name them as two separate fields, each
  // with its old and new value: 50% to 70% from the function byte, Single 5 to Group 3 from the
  // address byte.
  block[FunctionByteIndex(3)] = 0xB0;
  block[AddressByteIndex(3)] = 0x86;  // group 3, level
  const std::string file = WriteTkr("a.tkr", block);
  const Tkr20Run run = Run({"write", file, "--kit", "sim", "--dry-run", "--lang", "en"});
  EXPECT_EQ(0, run.code) << run.err;
  EXPECT_EQ("Writing would change:\n2B Dim value: 50% -> 70%\n2B Devices: Single 5 -> Group 3\n", run.out);
  // The comparison needs the switch's current block, so a dry run still uses the dongle. What must
  // not happen is a block write, checked both in the switch's memory and in the count.
  EXPECT_EQ(DefaultBlock(), SwitchBlock());
  EXPECT_EQ(0, sim_->Counts().Of(sim::Operation::kBlockWrite));
  const std::string same = WriteTkr("same.tkr", DefaultBlock());
  EXPECT_EQ("Writing would change nothing.\n", Run({"write", same, "--kit", "sim", "--dry-run", "--lang", "en"}).out);
}

TEST_F(Tkr20Test, WriteReadsStandardInputOnce) {
  ConfigBlock block = DefaultBlock();
  block[kRockerByteIndex] = 1;
  const std::vector<std::uint8_t> bytes = FormatTkrFile(block);
  // The file name "-" stands for standard input, which Run receives as its second argument. A
  // stream can be consumed only once, so a second attempt to read it would find no bytes. Building
  // the string from iterators keeps the zero bytes in the file.
  const Tkr20Run run = Run({"write", "-", "--kit", "sim"}, std::string(bytes.begin(), bytes.end()));
  EXPECT_EQ(0, run.code) << run.err;
  EXPECT_EQ(block, SwitchBlock());
}

TEST_F(Tkr20Test, WriteOfAShortFileKeepsTheSwitchsOtherBytes) {
  // The window reads the switch on connecting and opens the file over that
  // block; the tool does so only when told to take a file read leniently.
  const std::string file = WriteBytes("short.tkr", std::string("0\0" "1\0\n\0", 6));
  // The file holds one line, "01", with a zero byte after each character. The literal is split
  // because \01 would be read as a single octal escape, and the length 6 is passed because the
  // string would otherwise end at the first zero. Without --lenient such a short file is refused
  // with exit 8.
  ASSERT_EQ(8, Run({"write", file, "--kit", "sim"}).code);
  ASSERT_EQ(0, Run({"write", file, "--kit", "sim", "--lenient"}).code);
  ConfigBlock expected = DefaultBlock();
  // The file's only line supplies the rocker byte, 1. The bytes it does not cover must keep the
  // switch's values and not become zero.
  expected[kRockerByteIndex] = 1;
  EXPECT_EQ(expected, SwitchBlock());
}

TEST_F(Tkr20Test, RefusedFileStopsWriteBeforeTheDongle) {
  // The two lines are "00" and "FE", again with a zero byte after each character: 6 + 6 = 12
  // bytes. The second line lacks its second value, which is what the message reports.
  const std::string file = WriteBytes("bad.tkr", std::string("0\0" "0\0\n\0" "F\0" "E\0\n\0", 12));
  const Tkr20Run run = Run({"write", file, "--kit", "sim"});
  EXPECT_EQ(8, run.code);
  // On Linux there is no window to save it from.
  EXPECT_EQ("tkr20: the file " + file + " was refused: line 2 has no second value; correct it, or make it anew "
            "with tkr20 read -o FILE.tkr\n", run.err);
  // The file is parsed before the kit is opened, so a refused file leaves the dongle untouched.
  EXPECT_EQ(0, sim_->Counts().opens);
}

// A kit that hands the switch one byte other than the block written: the
// function byte of 2B (device index 17, report offset 4 + 17).
struct CorruptingKit {
  // A reference, so the block written through this kit lands in the simulator that the fixture
  // inspects. The simulator must outlive this object.
  sim::Simulator& simulator;
  std::uint32_t corruptWrites = 0;

  DongleHandle Open() { return simulator.Open(); }
  void Close(DongleHandle handle) { simulator.Close(handle); }
  std::uint32_t ProductId(DongleHandle handle) { return simulator.ProductId(handle); }
  std::uint32_t Read(DongleHandle handle, std::uint32_t pipe, char* buffer, std::uint32_t length) {
    return simulator.Read(handle, pipe, buffer, length);
  }
  std::uint32_t Write(DongleHandle handle, std::uint32_t pipe, char* buffer, std::uint32_t length) {
    // The change is made in a copy, so the caller's buffer still holds the block it meant to
    // write.
    std::string report(buffer, length);
    // The length check comes first because byte 21 is changed below. The cast is needed where char
    // is signed: there the byte 0xE3 would be -29 and would never equal 0xE3.
    if (length > 21 && report[0] == 0x02 && static_cast<std::uint8_t>(report[1]) == 0xE3) {
      // Flipping one bit turns the default 0x7E into 0x6E, the two values in the expected message.
      // XOR changes the byte whatever it holds, so the read-back cannot match by chance.
      report[21] = static_cast<char>(report[21] ^ 0x10);
      ++corruptWrites;
    }
    return simulator.Write(handle, pipe, report.data(), length);
  }
};

TEST_F(Tkr20Test, VerificationMismatchNamesTheFirstFieldThatDiffers) {
  CorruptingKit corrupting{*sim_};
  // The count checked below is kept in the local object, so the kit must refer to it and not to a
  // copy. It has to live until the last Run of this test.
  kit_ = KitOf(corrupting);
  const std::string file = WriteTkr("a.tkr", DefaultBlock());
  const Tkr20Run run = Run({"write", file, "--kit", "sim"});
  // Checked before the exit code: it shows that exactly one report matched the filter and that the
  // mismatch comes from the corruption.
  EXPECT_EQ(1u, corrupting.corruptWrites);
  EXPECT_EQ(7, run.code);
  EXPECT_EQ("tkr20: verification failed at the switch at 0x40: the key side 2B function byte reads 0x6E but 0x7E "
            "was written; write again, and if it repeats, the switch does not keep its configuration\n",
            run.err);
  // Without verification nobody notices: that is what --no-verify means.
  EXPECT_EQ(0, Run({"write", file, "--kit", "sim", "--no-verify"}).code);
}

// Every exit code the device commands give, and the message that goes with it.
TEST_F(Tkr20Test, ExitCodesOfTheDeviceLink) {
  const std::string file = WriteTkr("a.tkr", DefaultBlock());
  const struct {
    const char* bus;
    Args args;
    int code;
    const char* message;  // part of the one line on stderr
  } cases[] = {
      {"switch 0x40", {"read", "--kit", "sim"}, 0, ""},
      {"dongle absent", {"scan", "--kit", "sim"}, 3, "no dongle in the simulator"},
      {"product 0x1500; switch 0x40", {"read", "--kit", "sim"}, 3,
       "the dongle has product ID 0x1500, not 0x1503 (IO-Warrior56); plug in the TKR20's IO-Warrior56 dongle"},
      // A serial number no dongle has: exit 3 with or without dongles on this machine's USB.
      {"switch 0x40", {"read", "--kit", "linux", "--dongle", "NOSUCHDONGLE"}, 3, "there is no dongle"},
      {"", {"scan", "--kit", "sim"}, 5, "no device answers on the I2C bus"},
      {"switch 0x20 type 7", {"scan", "--kit", "sim"}, 5, "no TKR20 on the I2C bus, only other devices"},
      {"", {"read", "--kit", "sim"}, 5, "no device answers on the I2C bus (even addresses 0x02 to 0xFE probed)"},
      {"switch 0x40 type 7", {"write", file, "--kit", "sim"}, 5,
       "the device at 0x40 is of type 7, not a TKR20 (type 13); tkr20 scan lists the devices"},
      {"switch 0x40", {"read", "--kit", "sim", "--address", "0x42"}, 5, "no device answers at address 0x42"},
      {"switch 0x40", {"read", "--kit", "sim", "-o", "/nonexistent-folder/x.tkr"}, 8,
       "the file /nonexistent-folder/x.tkr cannot be written ("},
      {"switch 0x40", {"write", "/nonexistent-folder/x.tkr", "--kit", "sim"}, 8,
       "the file /nonexistent-folder/x.tkr cannot be read ("},
  };
  for (const auto& c : cases) {
    // Each case sets up its own bus, so no device or dongle state carries over from the case
    // before. An empty setup is a bus without devices.
    Bus(c.bus);
    const Tkr20Run run = Run(c.args);
    EXPECT_EQ(c.code, run.code) << c.bus << ": " << run.err;
    // An empty message is found at position 0, so the successful case passes here without
    // expecting any text.
    EXPECT_NE(std::string::npos, run.err.find(c.message)) << c.bus << ": " << run.err;
    if (c.code != 0) {
      EXPECT_EQ(0u, run.err.rfind("tkr20: ", 0)) << run.err;
      EXPECT_EQ(1, std::count(run.err.begin(), run.err.end(), '\n')) << "one line: " << run.err;
    }
  }
}

TEST_F(Tkr20Test, NoPermissionFromTheKitIsExitFour) {
  Bus("dongle absent");
  // The same bus gives exit 3 in the table above. With this hook set, the run must end with the
  // hook's failure instead: its code becomes the exit code and its text follows the "tkr20: "
  // prefix unchanged.
  openFailure_ = [] { return cli::Failure{cli::ExitCode::kNoPermission, "no permission for the dongle"}; };
  const Tkr20Run run = Run({"read", "--kit", "sim"});
  EXPECT_EQ(4, run.code);
  EXPECT_EQ("tkr20: no permission for the dongle\n", run.err);
}

// A fault at each step of the device link: exit 6 and a message naming the step.
TEST_F(Tkr20Test, FaultAtEachStepNamesTheStep) {
  const std::string file = WriteTkr("a.tkr", DefaultBlock());
  const Args read{"read", "--kit", "sim"};
  const Args write{"write", file, "--kit", "sim"};
  // The numbers follow the order of steps. Select 1 comes before the type read and select 2 before
  // the block read. In a write, block-read 1 fetches the current block and block-read 2 is the
  // read-back.
  const struct {
    const char* fault;
    Args args;
    const char* message;
  } cases[] = {
      {"fault mode 1 short-write", read,
       "switching the dongle to I2C failed at step mode: the dongle took 63 of the request's 64 bytes"},
      {"fault select 1 status 0x80", read,
       "reading the type of the device at 0x40 failed at step select: the dongle flagged an I2C error (status 0x80)"},
      {"fault type-read 1 short-write", read,
       "reading the type of the device at 0x40 failed at step read: the dongle took 63 of the request's 64 bytes"},
      {"fault type-read 1 status 0x46", read,
       "reading the type of the device at 0x40 failed at step read: the dongle flagged an I2C error (status 0x46)"},
      {"fault select 2 short-read", read,
       "reading the configuration of the switch at 0x40 failed at step select: the reply came with 63 of 64 bytes"},
      {"fault block-read 1 status 0x80", read,
       "reading the configuration of the switch at 0x40 failed at step read: the dongle flagged an I2C error (status "
       "0x80)"},
      {"fault block-write 1 status 0x40", write,
       "writing the configuration to the switch at 0x40 failed at step write: the dongle flagged an I2C error "
       "(status 0x40)"},
      {"fault block-write 1 short-read", write,
       "writing the configuration to the switch at 0x40 failed at step write: the reply came with 63 of 64 bytes"},
      {"fault block-read 2 short-read", write,
       "verifying: reading the configuration of the switch at 0x40 failed at step read: the reply came with 63 of 64 "
       "bytes"},
  };
  for (const auto& c : cases) {
    Bus(std::string("switch 0x40; ") + c.fault);
    const Tkr20Run run = Run(c.args);
    // A read-back that fails is also exit 6. Exit 7 is for a read-back that arrives but differs
    // from what was written.
    EXPECT_EQ(6, run.code) << c.fault;
    EXPECT_EQ(0u, run.err.rfind(std::string("tkr20: ") + c.message, 0)) << c.fault << ": " << run.err;
    EXPECT_EQ(1, std::count(run.err.begin(), run.err.end(), '\n')) << "one line: " << run.err;
  }
}

TEST_F(Tkr20Test, ProbeFaultOnTheSwitchLeavesNoSwitch) {
  Bus("switch 0x40; fault probe 32 short-read");  // 0x40 is the 32nd address probed
  const Tkr20Run run = Run({"read", "--kit", "sim"});
  // A probe that fails counts as no answer, so the run ends as on a bus without devices, with 5
  // and not the 6 of a failed step.
  EXPECT_EQ(5, run.code) << run.err;
}

TEST_F(Tkr20Test, TracePrintsEveryReportOnStandardError) {
  // With --address just that one address is probed, which keeps the trace short. The configuration
  // goes to a file, so standard output must stay empty.
  const Tkr20Run run = Run({"read", "--kit", "sim", "--address", "0x40", "--trace", "-o", Path("t.tkr")});
  EXPECT_EQ(0, run.code);
  EXPECT_EQ("", run.out);
  // In the last line the 2B function byte, 0x7E, stands at offset 19: two leading bytes and device
  // index 17. In the write report it is at 21, because four bytes come before the block.
  EXPECT_EQ("trace write 64/64: 01 01\n"
            "trace write 64/64: 03 02 40\n"
            "trace read 64/64: 03 02 FF FF\n"
            "trace write 64/64: 02 C2 40 F0\n"
            "trace read 64/64: 02 02\n"
            "trace write 64/64: 03 06 41\n"
            "trace read 64/64: 03 06 54 4B 52 0D 01\n"
            "trace write 64/64: 02 C2 40 08\n"
            "trace read 64/64: 02 02\n"
            "trace write 64/64: 03 21 41\n"
            "trace read 64/64: 03 21 00 34 00 00 00 00 00 00 FF 85 00 00 00 00 00 00 00 7E 00 00 00 00 00 00 FF 0A\n",
            run.err);
}

// The simulator as the user starts it: configured by TKR_SIM_SETUP.
TEST_F(Tkr20Test, SimKitTakesItsBusFromTheEnvironment) {
  ::setenv("TKR_SIM_SETUP", "switch 0x22; switch 0x30 type 9", 1);
  // This test calls RunTkr20 directly with a context that holds just the three streams. The
  // fixture's simulator is not passed in, so "sim" has to build its bus from the environment
  // variable.
  std::ostringstream out, err;
  std::istringstream in;
  cli::Context context{out, err, in};
  const int code = cli::RunTkr20({"scan", "--kit", "sim", "--lang", "en"}, context);
  ::unsetenv("TKR_SIM_SETUP");
  EXPECT_EQ(0, code) << err.str();
  EXPECT_EQ("address\ttype\tdevice\n0x22\t13\tTKR20\n0x30\t9\tother device\n", out.str());

  ::setenv("TKR_SIM_SETUP", "nonsense", 1);
  // A separate error stream, so text from the first run cannot satisfy the search below.
  std::ostringstream err2;
  cli::Context broken{out, err2, in};
  EXPECT_EQ(3, cli::RunTkr20({"scan", "--kit", "sim"}, broken));
  ::unsetenv("TKR_SIM_SETUP");
  EXPECT_NE(std::string::npos, err2.str().find("the simulator cannot start")) << err2.str();
}

}  // namespace
}  // namespace tkr::test
