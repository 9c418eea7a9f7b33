// The register library reaches the registers of the design that is open on a board handle.
#include "interfaces/orvo_hw.h"

#include "sim/design/SimDesign.h"

#include <gtest/gtest.h>

namespace orvo::sim {
namespace {

class Registers : public ::testing::Test {
protected:
    // Three registers of 32, 64 and 12 bits at ids 17, 18 and 19, tied to the board through the
    // address of board.
    void SetUp() override {
        design = Design::create("A");
        design->addRegister({"Narrow", 17, 32, 0, 0});
        design->addRegister({"Wide", 18, 64, 0, 0});
        design->addRegister({"Bits", 19, 12, 0, 0});
        attachBoardDesign(&board, design);
    }
    void TearDown() override { detachBoardDesign(&board); }
    int board = 0;  // any address serves as a board handle
    std::shared_ptr<Design> design;
};

TEST_F(Registers, WriteAndReadThirtyTwoAndSixtyFourBits) {
    struct Case { int32_t id; uint64_t written; uint64_t read; };
    // The value read is the written value cut to the register's width: 0x1'2345'6789 keeps its low
    // 32 bits as 0x2345'6789, and 0xFFFF in 12 bits reads as 0xFFF.
    const Case cases[] = {
        {17, 0xDEADBEEFull, 0xDEADBEEFull},
        {17, 0x1'2345'6789ull, 0x2345'6789ull},  // the register keeps its 32 bits
        {18, 0xFEDC'BA98'7654'3210ull, 0xFEDC'BA98'7654'3210ull},
        {19, 0xFFFFull, 0xFFFull},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(orvo_hw_writeRegister(&board, c.id, c.written), 0) << c.id;
        uint64_t v = 0;
        EXPECT_EQ(orvo_hw_readRegister(&board, c.id, &v), 0) << c.id;
        EXPECT_EQ(v, c.read) << c.id;
    }
    // Reading through the Design itself shows that the orvo_hw write reached the object attached
    // to the board.
    uint64_t direct = 0;
    EXPECT_EQ(design->readRegister(18, &direct), 0);
    EXPECT_EQ(direct, 0xFEDC'BA98'7654'3210ull) << "the board's design holds the value";
}

TEST_F(Registers, RefusesUnknownBoardsRegistersAndNullCells) {
    // Any address never attached, and a null one, count as unknown boards. Id 20 is not in the
    // design, and a null output cell on a known register is reported as an unknown register. None
    // of these calls touches v.
    int other = 0;
    uint64_t v = 77;
    EXPECT_EQ(orvo_hw_writeRegister(&other, 17, 1), ORVO_HW_ERR_INVALID_BOARD);
    EXPECT_EQ(orvo_hw_readRegister(&other, 17, &v), ORVO_HW_ERR_INVALID_BOARD);
    EXPECT_EQ(orvo_hw_readRegister(nullptr, 17, &v), ORVO_HW_ERR_INVALID_BOARD);
    EXPECT_EQ(orvo_hw_writeRegister(&board, 20, 1), ORVO_HW_ERR_UNKNOWN_REGISTER);
    EXPECT_EQ(orvo_hw_readRegister(&board, 20, &v), ORVO_HW_ERR_UNKNOWN_REGISTER);
    EXPECT_EQ(orvo_hw_readRegister(&board, 17, nullptr), ORVO_HW_ERR_UNKNOWN_REGISTER);
    EXPECT_EQ(v, 77u) << "a failed read leaves the cell alone";
}

TEST_F(Registers, AnInjectedFaultComesBackAndLeavesTheCellAlone) {
    // Once the fault is set, register 18 answers -4000 to both reads and writes until clearFaults.
    ASSERT_TRUE(design->failRegister(18, -4000));
    uint64_t v = 5;
    EXPECT_EQ(orvo_hw_readRegister(&board, 18, &v), -4000);
    EXPECT_EQ(v, 5u);
    EXPECT_EQ(orvo_hw_writeRegister(&board, 18, 1), -4000);
    design->clearFaults();
    EXPECT_EQ(orvo_hw_readRegister(&board, 18, &v), 0);
    // Register 18 is never written in this test, so reading 0 after the faults are cleared shows
    // the failed write of 1 left it unchanged.
    EXPECT_EQ(v, 0u) << "the failed write wrote nothing";
}

TEST_F(Registers, ABoardWithoutItsDesignHasNoRegisters) {
    // Either detaching the board or dropping the test's last shared_ptr to the design leaves
    // orvo_hw unable to find the board.
    detachBoardDesign(&board);
    uint64_t v = 0;
    EXPECT_EQ(orvo_hw_readRegister(&board, 17, &v), ORVO_HW_ERR_INVALID_BOARD);
    attachBoardDesign(&board, design);
    design.reset();  // the board keeps no design alive on its own
    EXPECT_EQ(orvo_hw_readRegister(&board, 17, &v), ORVO_HW_ERR_INVALID_BOARD);
}

}  // namespace
}  // namespace orvo::sim
