// The dialogue scene on the default manager, frame by frame: its events run one after another once the
// push is over, and the end of the list removes the scene and tells the scripts once.
#include "DialogueFixture.h"

TEST_F(DialogueTest, APushedSceneRunsItsEventsFrameByFrameAndRemovesItselfAtTheEnd)
{
    UClass* Intro = MakeDialogueSceneClass("Intro",
                                           [](ATestDialogueScene& Scene)
                                           {
                                               AddTestEvent(Scene, "A");
                                               AddTestEvent(Scene, "B", 2);
                                           });
    ATestDialogueScene* Scene = Push(Intro);
    ASSERT_TRUE(Scene);
    EXPECT_EQ(Frame(), FJournal{});
    EXPECT_EQ(Frame(), FJournal{});
    EXPECT_EQ(Frame(), FJournal{"Intro.AddDialogueEvent"});
    EXPECT_EQ(Frame(), (FJournal{"A.Tick", "A.Display", "A.Finish"}));
    EXPECT_EQ(Frame(), (FJournal{"B.Tick", "B.Display"}));
    EXPECT_EQ(Frame(), (FJournal{"B.Tick", "B.Finish"}));
    EXPECT_EQ(Frame(), FJournal{"Intro.ListFinished"});
    EXPECT_EQ(Manager->SceneEventList.size(), 1u);
    Settle();
    EXPECT_TRUE(Manager->SceneStack.empty());
    EXPECT_EQ(Scene->NumListFinished, 1);
}
