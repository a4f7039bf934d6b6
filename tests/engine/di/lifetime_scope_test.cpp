/*
 * Builds small object graphs through ContainerBuilder and checks what a LifetimeScope hands back:
 * which calls share an instance, which registration wins, how constructors receive their
 * dependencies and how failures are reported. Most tests register through Root, which keeps the
 * scope in root_ so that TearDown can dispose it; child scopes go with their parent. Counters and
 * a Journal make lifetimes and creation order visible. Failed lookups are expected to throw
 * ResolutionError, while use after disposal or registration after the build throws
 * std::logic_error.
 */
#include "engine/di/lifetime_scope.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/di/resolution_error.h"
#include "engine/di/type_name.h"

namespace engine::di {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

struct Journal {
  std::vector<std::string> lines;
};

class IGreeter {
 public:
  virtual ~IGreeter() = default;
  [[nodiscard]] virtual std::string Greet() const = 0;
};

class FixedGreeter : public IGreeter {
 public:
  explicit FixedGreeter(std::string word) : word_(std::move(word)) {}
  [[nodiscard]] std::string Greet() const override { return word_; }

 private:
  std::string word_;
};

struct EnglishGreeter : FixedGreeter {
  EnglishGreeter() : FixedGreeter("hello") {}
};
struct FrenchGreeter : FixedGreeter {
  FrenchGreeter() : FixedGreeter("bonjour") {}
};

struct Widget {};

// Scopes keep their services alive until disposed; every test disposes its
// root so a leak shows.
class LifetimeScopeTest : public ::testing::Test {
 protected:
  // Call it once per test: a second call would replace root_, and TearDown would then dispose only
  // the newer scope.
  std::shared_ptr<LifetimeScope> Root(const std::function<void(ContainerBuilder&)>& configure) {
    ContainerBuilder builder;
    configure(builder);
    root_ = builder.Build("Root");
    return root_;
  }
  void TearDown() override {
    if (root_) root_->Dispose();
  }

  std::shared_ptr<LifetimeScope> root_;
};

// Each flag is the expected result of comparing two resolved pointers for equality. Scoped, for
// example, is true, false, false: equal within one scope, different between siblings and between
// child and root.
struct LifetimeCase {
  const char* name;
  Lifetime lifetime;
  bool same_within_a_scope;
  bool same_in_sibling_children;
  bool child_shares_the_roots;
};

void PrintTo(const LifetimeCase& c, std::ostream* out) { *out << c.name; }

class LifetimeTest : public LifetimeScopeTest, public ::testing::WithParamInterface<LifetimeCase> {};

TEST_P(LifetimeTest, InstancesAreSharedAsTheLifetimeSays) {
  const LifetimeCase& c = GetParam();
  auto root = Root([&](ContainerBuilder& b) { b.Register<Widget>(c.lifetime); });
  auto first = root->CreateChild("first");
  auto second = root->CreateChild("second");

  // Held for the whole test, so its address cannot be reused by a later transient and make two
  // different objects look equal.
  const auto in_first = first->Resolve<Widget>();
  EXPECT_EQ(first->Resolve<Widget>() == in_first, c.same_within_a_scope);
  EXPECT_EQ(second->Resolve<Widget>() == in_first, c.same_in_sibling_children);
  EXPECT_EQ(root->Resolve<Widget>() == in_first, c.child_shares_the_roots);
  // Both temporaries live until the whole expression ends, so two transients cannot share an
  // address here.
  EXPECT_EQ(root->Resolve<Widget>() == root->Resolve<Widget>(), c.same_within_a_scope);
}

INSTANTIATE_TEST_SUITE_P(Lifetimes, LifetimeTest,
                         ::testing::Values(LifetimeCase{"Singleton", Lifetime::Singleton, true, true, true},
                                           LifetimeCase{"Scoped", Lifetime::Scoped, true, false, false},
                                           LifetimeCase{"Transient", Lifetime::Transient, false, false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LifetimeScopeTest, TheLaterRegistrationOfATypeWins) {
  auto root = Root([](ContainerBuilder& b) {
    b.Register<EnglishGreeter>(Lifetime::Singleton).As<IGreeter>();
    b.Register<FrenchGreeter>(Lifetime::Singleton).As<IGreeter>();
    // Same type twice: scoped, then singleton; the singleton rule holds.
    b.Register<Widget>(Lifetime::Scoped);
    b.Register<Widget>(Lifetime::Singleton);
  });
  EXPECT_EQ(root->Resolve<IGreeter>()->Greet(), "bonjour");
  // Under the scoped rule the child would make its own Widget and the two pointers would differ.
  EXPECT_EQ(root->CreateChild("child")->Resolve<Widget>(), root->Resolve<Widget>());
}

TEST_F(LifetimeScopeTest, AChildRegistrationHidesTheParentsOnlyInTheChild) {
  auto root = Root([](ContainerBuilder& b) { b.Register<FrenchGreeter>(Lifetime::Singleton).As<IGreeter>(); });
  auto child = root->CreateChild(
      "child", [](ContainerBuilder& b) { b.Register<EnglishGreeter>(Lifetime::Singleton).As<IGreeter>(); });
  // Singleton means one per registering scope here: each scope has its own registration, and the
  // child's lookup stops at its own.
  EXPECT_EQ(child->Resolve<IGreeter>()->Greet(), "hello");
  EXPECT_EQ(root->Resolve<IGreeter>()->Greet(), "bonjour");
}

TEST_F(LifetimeScopeTest, ResolveAllGivesEveryRegistrationInOrderFromTheNearestScopeThatHasAny) {
  auto root = Root([](ContainerBuilder& b) {
    b.Register<FrenchGreeter>(Lifetime::Transient).As<IGreeter>();
    b.RegisterInstance(std::make_shared<FixedGreeter>("hallo")).As<IGreeter>();
    b.Register<EnglishGreeter>(Lifetime::Singleton).As<IGreeter>();
  });
  const auto greetings = [](const std::vector<std::shared_ptr<IGreeter>>& all) {
    std::vector<std::string> words;
    for (const auto& greeter : all) words.push_back(greeter->Greet());
    return words;
  };
  EXPECT_THAT(greetings(root->ResolveAll<IGreeter>()), ElementsAre("bonjour", "hallo", "hello"));
  // A child without registrations of the interface gets the parent's list.
  EXPECT_THAT(greetings(root->CreateChild("empty")->ResolveAll<IGreeter>()), ElementsAre("bonjour", "hallo", "hello"));
  auto own = root->CreateChild(
      "own", [](ContainerBuilder& b) { b.RegisterInstance<IGreeter>(std::make_shared<FixedGreeter>("ciao")); });
  // One registration of its own is enough to hide the parent's three; the lists are not joined.
  EXPECT_THAT(greetings(own->ResolveAll<IGreeter>()), ElementsAre("ciao"));
  // Nothing registered gives an empty list, where Resolve would throw.
  EXPECT_THAT(root->ResolveAll<Widget>(), IsEmpty());
}

struct Chorus {
  explicit Chorus(std::vector<std::shared_ptr<IGreeter>> greeters) : greeters(std::move(greeters)) {}
  std::vector<std::shared_ptr<IGreeter>> greeters;
};

TEST_F(LifetimeScopeTest, AConstructorCanTakeEveryRegistrationOfAnInterface) {
  auto root = Root([](ContainerBuilder& b) {
    b.Register<EnglishGreeter>(Lifetime::Singleton).As<IGreeter>();
    b.Register<FrenchGreeter>(Lifetime::Singleton).As<IGreeter>();
    // All<IGreeter> stands for the constructor's vector parameter, filled in registration order.
    b.Register<Chorus, All<IGreeter>>(Lifetime::Singleton);
  });
  const auto chorus = root->Resolve<Chorus>();
  ASSERT_EQ(chorus->greeters.size(), 2u);
  EXPECT_EQ(chorus->greeters[0]->Greet(), "hello");
  EXPECT_EQ(chorus->greeters[1]->Greet(), "bonjour");
}

// Borrows a greeter and a widget by reference and shares the journal.
struct Borrower {
  // The order greeter, journal, widget has to match the dependency list given to Register.
  Borrower(IGreeter& greeter, std::shared_ptr<Journal> journal, const Widget& widget)
      : greeter(greeter), journal(std::move(journal)), widget(widget) {}
  // A reference owns nothing, so the greeter must be kept alive by whoever hands out the Borrower.
  IGreeter& greeter;
  std::shared_ptr<Journal> journal;
  const Widget& widget;
};

// A greeter that counts itself, to see what a borrowing object keeps.
struct CountedGreeter final : FixedGreeter {
  // this-> is needed: the bare name means the parameter, which the member initializer has already
  // moved from and left null.
  explicit CountedGreeter(std::shared_ptr<int> alive) : FixedGreeter("hej"), alive(std::move(alive)) { ++*this->alive; }
  ~CountedGreeter() override { --*alive; }
  std::shared_ptr<int> alive;
};

TEST_F(LifetimeScopeTest, AReferenceDependencyLivesAsLongAsTheObjectGivenIt) {
  const auto alive = std::make_shared<int>(0);
  auto root = Root([&](ContainerBuilder& b) {
    // The factory and the test share one counter; a transient greeter raises it by one when made
    // and lowers it when destroyed.
    b.RegisterFactory<IGreeter>(Lifetime::Transient,
                                [alive](IObjectResolver&) { return std::make_shared<CountedGreeter>(alive); });
    b.Register<Journal>(Lifetime::Singleton);
    b.Register<Widget>(Lifetime::Singleton);
    // Ref passes the object by reference, and the container keeps its owner alive together with
    // the Borrower it returns. The plain Journal arrives as a shared_ptr.
    b.Register<Borrower, Ref<IGreeter>, Journal, Ref<Widget>>(Lifetime::Transient);
  });
  auto borrower = root->Resolve<Borrower>();
  // The transient greeter is held by nothing but the borrower.
  EXPECT_EQ(*alive, 1);
  EXPECT_EQ(borrower->greeter.Greet(), "hej");
  EXPECT_EQ(&borrower->widget, root->Resolve<Widget>().get());
  EXPECT_EQ(borrower->journal, root->Resolve<Journal>());
  borrower.reset();
  EXPECT_EQ(*alive, 0);
}

TEST_F(LifetimeScopeTest, AnObjectMadeWithWhatItBorrowsReleasesItWhenItGoes) {
  const auto alive = std::make_shared<int>(0);
  auto root = Root([&](ContainerBuilder& b) {
    b.RegisterFactory<IGreeter>(Lifetime::Transient,
                                [alive](IObjectResolver&) { return std::make_shared<CountedGreeter>(alive); });
    b.Register<Journal>(Lifetime::Singleton);
    b.Register<Widget>(Lifetime::Singleton);
    b.RegisterFactory<Borrower>(Lifetime::Transient, [](IObjectResolver& r) {
      // The lambda's parameters follow the order of the template arguments, not that of Borrower's
      // constructor, so widget and journal trade places in the call.
      return MakeBorrowing<Borrower, Ref<IGreeter>, Ref<Widget>, Journal>(
          r, [](IGreeter& greeter, const Widget& widget, std::shared_ptr<Journal> journal) {
            return Borrower(greeter, std::move(journal), widget);
          });
    });
  });
  auto first = root->Resolve<Borrower>();
  auto second = root->Resolve<Borrower>();
  EXPECT_EQ(*alive, 2);
  EXPECT_NE(&first->greeter, &second->greeter);
  EXPECT_EQ(first->greeter.Greet(), "hej");
  // Each Borrower holds its own greeter, so the count falls from 2 to 1 to 0 as they go.
  first.reset();
  EXPECT_EQ(*alive, 1);
  second.reset();
  EXPECT_EQ(*alive, 0);
}

template <char Name>
struct Part {
  explicit Part(std::shared_ptr<Journal> journal) { journal->lines.emplace_back(1, Name); }
};

struct Assembly {
  Assembly(std::shared_ptr<Part<'a'>> a, std::shared_ptr<Part<'b'>> b, std::shared_ptr<Part<'c'>> c)
      : a(std::move(a)), b(std::move(b)), c(std::move(c)) {}
  std::shared_ptr<Part<'a'>> a;
  std::shared_ptr<Part<'b'>> b;
  std::shared_ptr<Part<'c'>> c;
};

TEST_F(LifetimeScopeTest, ConstructorDependenciesAreMadeInParameterOrder) {
  auto journal = std::make_shared<Journal>();
  auto root = Root([&](ContainerBuilder& b) {
    b.RegisterInstance(journal);
    // Registered as c, a, b so that registration order cannot pass for parameter order. C++ leaves
    // the evaluation order of function arguments open, so the container has to fix the order
    // itself.
    b.Register<Part<'c'>, Journal>(Lifetime::Transient);
    b.Register<Part<'a'>, Journal>(Lifetime::Transient);
    b.Register<Part<'b'>, Journal>(Lifetime::Transient);
    b.Register<Assembly, Part<'a'>, Part<'b'>, Part<'c'>>(Lifetime::Transient);
  });
  const auto assembly = root->Resolve<Assembly>();
  EXPECT_TRUE(assembly->a && assembly->b && assembly->c);
  EXPECT_THAT(journal->lines, ElementsAre("a", "b", "c"));
}

TEST_F(LifetimeScopeTest, AFactoryIsGivenTheResolverAndASingletonFactoryRunsOnce) {
  int calls = 0;
  auto root = Root([&](ContainerBuilder& b) {
    b.RegisterInstance(std::make_shared<std::string>("salut"));
    b.RegisterFactory<IGreeter>(Lifetime::Singleton, [&calls](IObjectResolver& resolver) {
      ++calls;
      // The factory looks up its own dependency through the resolver it is given, here the
      // registered string "salut".
      return std::make_shared<FixedGreeter>(*resolver.Resolve<std::string>());
    });
  });
  EXPECT_EQ(root->Resolve<IGreeter>()->Greet(), "salut");
  // The child finds no registration of its own and uses the root's singleton, so calls stays at 1.
  EXPECT_EQ(root->CreateChild("child")->Resolve<IGreeter>(), root->Resolve<IGreeter>());
  EXPECT_EQ(calls, 1);
}

TEST_F(LifetimeScopeTest, AnInstanceIsSharedAsGiven) {
  const auto greeter = std::make_shared<FrenchGreeter>();
  // AsSelf and As add up: the one instance answers to both types.
  auto root = Root([&](ContainerBuilder& b) { b.RegisterInstance(greeter).AsSelf().As<IGreeter>(); });
  EXPECT_EQ(root->Resolve<FrenchGreeter>(), greeter);
  EXPECT_EQ(root->Resolve<IGreeter>().get(), greeter.get());
}

TEST_F(LifetimeScopeTest, ARegistrationExposedAsAnInterfaceIsNotResolvableAsItself) {
  auto root = Root([](ContainerBuilder& b) { b.Register<FrenchGreeter>(Lifetime::Singleton).As<IGreeter>(); });
  // As replaces the default exposure as the type itself, so the concrete type counts as
  // unregistered.
  EXPECT_EQ(root->TryResolve<FrenchGreeter>(), nullptr);
  EXPECT_NE(root->TryResolve<IGreeter>(), nullptr);
}

// Keeps what resolved it.
struct ResolverUser {
  ResolverUser(std::shared_ptr<IObjectResolver> resolver, std::shared_ptr<LifetimeScope> scope)
      : resolver(std::move(resolver)), scope(std::move(scope)) {}
  std::shared_ptr<IObjectResolver> resolver;
  // A service that the scope keeps and that points back to the scope forms a cycle; disposing the
  // root breaks it.
  std::shared_ptr<LifetimeScope> scope;
};

// Three distinct types, because a lookup goes by type and each lifetime needs a registration of
// its own.
struct SingletonUser : ResolverUser {
  using ResolverUser::ResolverUser;
};
struct ScopedUser : ResolverUser {
  using ResolverUser::ResolverUser;
};
struct TransientUser : ResolverUser {
  using ResolverUser::ResolverUser;
};

TEST_F(LifetimeScopeTest, ServicesAreGivenTheResolverAndScopeThatMadeThem) {
  auto root = Root([](ContainerBuilder& b) {
    b.Register<SingletonUser, IObjectResolver, LifetimeScope>(Lifetime::Singleton);
    b.Register<ScopedUser, IObjectResolver, LifetimeScope>(Lifetime::Scoped);
    b.Register<TransientUser, IObjectResolver, LifetimeScope>(Lifetime::Transient);
  });
  auto child = root->CreateChild("Level Scope 3");

  const auto singleton = child->Resolve<SingletonUser>();
  // Asked through the child but made by the root that registered it, so it gets the root; scoped
  // and transient services get the child.
  EXPECT_EQ(singleton->scope, root);
  // The cast brings both sides to the same base pointer type, since a base subobject may have
  // another address than the scope.
  EXPECT_EQ(singleton->resolver.get(), static_cast<IObjectResolver*>(root.get()));
  const auto scoped = child->Resolve<ScopedUser>();
  EXPECT_EQ(scoped->scope, child);
  EXPECT_EQ(scoped->resolver.get(), static_cast<IObjectResolver*>(child.get()));
  EXPECT_EQ(child->Resolve<TransientUser>()->scope, child);
  EXPECT_EQ(child->Resolve<LifetimeScope>(), child);
}

// A type that is never registered anywhere.
class IMissing {
 public:
  virtual ~IMissing() = default;
};

struct Needy {
  explicit Needy(std::shared_ptr<IMissing> missing) : missing(std::move(missing)) {}
  std::shared_ptr<IMissing> missing;
};

TEST_F(LifetimeScopeTest, AnUnregisteredTypeIsAnErrorNamingItAndWhatNeededIt) {
  auto root = Root([](ContainerBuilder& b) { b.Register<Needy, IMissing>(Lifetime::Transient); });
  auto child = root->CreateChild("Level Scope 5");
  try {
    (void)child->Resolve<IMissing>();
    FAIL() << "no error";
  } catch (const ResolutionError& error) {
    EXPECT_THAT(error.what(), HasSubstr("IMissing"));
    // The scope named is the one that was asked, although the parent has no registration either.
    EXPECT_THAT(error.what(), HasSubstr("'Level Scope 5'"));
  }
  try {
    (void)child->Resolve<Needy>();
    FAIL() << "no error";
  } catch (const ResolutionError& error) {
    EXPECT_THAT(error.what(), HasSubstr("IMissing"));
    // The message has to name the dependent as well, as IMissing alone would not show where the
    // request came from.
    EXPECT_THAT(error.what(), HasSubstr("needed by engine::di::(anonymous namespace)::Needy"));
  }
  EXPECT_EQ(child->TryResolve<IMissing>(), nullptr);
  // Registered but not makeable is still an error, not an absence.
  EXPECT_THROW((void)child->TryResolve<Needy>(), ResolutionError);
}

// Declared ahead because Chicken holds a shared_ptr to it, which an incomplete type allows.
struct Egg;
struct Chicken {
  explicit Chicken(std::shared_ptr<Egg> egg) : egg(std::move(egg)) {}
  std::shared_ptr<Egg> egg;
};
struct Egg {
  explicit Egg(std::shared_ptr<Chicken> chicken) : chicken(std::move(chicken)) {}
  std::shared_ptr<Chicken> chicken;
};

TEST_F(LifetimeScopeTest, ACircularDependencyIsAnErrorNamingTheCycle) {
  auto root = Root([](ContainerBuilder& b) {
    b.Register<Chicken, Egg>(Lifetime::Transient);
    b.Register<Egg, Chicken>(Lifetime::Singleton);
    b.Register<EnglishGreeter>(Lifetime::Singleton).As<IGreeter>();
  });
  // The second attempt must give the same text. A half-made singleton Egg or a leftover
  // in-progress mark from the first would change the result.
  for (int attempt = 0; attempt < 2; ++attempt) {
    try {
      (void)root->Resolve<Chicken>();
      FAIL() << "no error";
    } catch (const ResolutionError& error) {
      EXPECT_STREQ(error.what(),
                   "engine::di: circular dependency: engine::di::(anonymous namespace)::Chicken -> "
                   "engine::di::(anonymous namespace)::Egg -> engine::di::(anonymous namespace)::Chicken");
    }
  }
  // The failed attempts leave nothing behind.
  EXPECT_EQ(root->Resolve<IGreeter>()->Greet(), "hello");
}

TEST_F(LifetimeScopeTest, AFactoryReturningNullIsAnError) {
  auto root = Root([](ContainerBuilder& b) {
    // nullptr converts to an empty shared_ptr, so the factory itself succeeds and the container
    // has to check its result.
    b.RegisterFactory<IGreeter>(Lifetime::Transient, [](IObjectResolver&) { return nullptr; });
  });
  EXPECT_THROW((void)root->Resolve<IGreeter>(), ResolutionError);
}

TEST_F(LifetimeScopeTest, ADisposedScopeRefusesToResolve) {
  auto root = Root([](ContainerBuilder& b) { b.Register<Widget>(Lifetime::Singleton); });
  auto child = root->CreateChild("child");
  // The test still holds child, so it can be examined after the root has disposed it and cleared
  // its parent.
  root->Dispose();
  EXPECT_TRUE(child->disposed());
  EXPECT_EQ(child->parent(), nullptr);
  EXPECT_THROW((void)child->Resolve<Widget>(), std::logic_error);
  EXPECT_THROW((void)root->Resolve<Widget>(), std::logic_error);
  EXPECT_THROW((void)root->CreateChild("late"), std::logic_error);
}

struct RefusedCase {
  const char* name;
  // Acts on the built builder and a registration kept from before the build.
  std::function<void(ContainerBuilder&, RegistrationBuilder<FrenchGreeter>&)> action;
};

void PrintTo(const RefusedCase& c, std::ostream* out) { *out << c.name; }

class RegistrationAfterBuildTest : public ::testing::TestWithParam<RefusedCase> {};

TEST_P(RegistrationAfterBuildTest, IsRefused) {
  ContainerBuilder builder;
  // Kept past the build for the case that tries to expose an existing registration.
  auto held = builder.Register<FrenchGreeter>(Lifetime::Singleton);
  auto root = builder.Build("Root");
  EXPECT_TRUE(builder.built());
  try {
    GetParam().action(builder, held);
    FAIL() << "not refused";
  } catch (const std::logic_error& error) {
    EXPECT_THAT(error.what(), HasSubstr("already built"));
  }
  // FrenchGreeter is an IGreeter, so this would find it if the late exposure had taken effect
  // despite the exception.
  EXPECT_EQ(root->TryResolve<IGreeter>(), nullptr);
  root->Dispose();
}

// An auto& parameter makes the lambda generic, so the type of held is dependent and As needs the
// template keyword before it.
INSTANTIATE_TEST_SUITE_P(
    Builder, RegistrationAfterBuildTest,
    ::testing::Values(
        RefusedCase{"Register", [](ContainerBuilder& b, auto&) { b.Register<EnglishGreeter>(Lifetime::Singleton); }},
        RefusedCase{"RegisterInstance",
                    [](ContainerBuilder& b, auto&) { b.RegisterInstance(std::make_shared<Widget>()); }},
        RefusedCase{"RegisterFactory",
                    [](ContainerBuilder& b, auto&) {
                      b.RegisterFactory<Widget>(Lifetime::Transient,
                                                [](IObjectResolver&) { return std::make_shared<Widget>(); });
                    }},
        RefusedCase{"BuildAgain", [](ContainerBuilder& b, auto&) { (void)b.Build("again"); }},
        RefusedCase{"ExposeAHeldRegistration", [](ContainerBuilder&, auto& held) { held.template As<IGreeter>(); }}),
    [](const auto& info) { return std::string(info.param.name); });

// The error tests above compare against these spellings, including the "(anonymous namespace)"
// part, so a change in TypeName changes their expected text too.
TEST(TypeName, IsTheReadableName) {
  EXPECT_EQ(TypeName<int>(), "int");
  EXPECT_EQ(TypeName<ResolutionError>(), "engine::di::ResolutionError");
  EXPECT_EQ(TypeName<Widget>(), "engine::di::(anonymous namespace)::Widget");
}

}  // namespace
}  // namespace engine::di
